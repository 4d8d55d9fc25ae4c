import QtQuick

// A country's flag.
Art {
    property string country

    name: country ? "Flags/" + country : ""
    width: 44
    height: 33
}
