import QtQuick

CataloguePage {
    SectionTitle { text: qsTranslate("ThemesTable", "themesTitle") }
    Cells { id: skinMenuItems; columns: 3; spacing: 16 }
    SectionTitle { text: qsTranslate("PurchaseTable", "inventorySpecialItems") }
    Cells { id: specialItems; columns: 1; spacing: 16 }

    overlay: BusyOverlay { id: processing; text: qsTranslate("ThemesTable", "themesDownloading") }
}
