import QtQuick

Dialog {
    art: "Analysis"
    title: qsTranslate("MultiplayerTable", "buyGameAnalysisTitle")
    subtitle: qsTranslate("MultiplayerTable", "buyGameAnalysisMessage")

    AnalysisOffer { id: analysisOffer }
}
