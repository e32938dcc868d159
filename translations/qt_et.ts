<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
    <context>
        <name>QDialogButtonBox</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>QPlatformTheme</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>&amp;No</source>
            <translation>&amp;Ei</translation>
        </message>
        <message>
            <source>&amp;Yes</source>
            <translation>&amp;Jah</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Abi</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ava</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Salvesta</translation>
        </message>
        <message>
            <source>Abort</source>
            <translation>Katkesta</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Rakenda</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Sulge</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Lähtesta</translation>
        </message>
        <message>
            <source>Retry</source>
            <translation>Proovi uuesti</translation>
        </message>
        <message>
            <source>Restore Defaults</source>
            <translation>Taasta vaikeväärtused</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Loobu</translation>
        </message>
        <message>
            <source>Ignore</source>
            <translation>Eira</translation>
        </message>
        <message>
            <source>N&amp;o to All</source>
            <translation>Ei kõigile</translation>
        </message>
        <message>
            <source>Save All</source>
            <translation>Salvesta kõik</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Hülga</translation>
        </message>
        <message>
            <source>Yes to &amp;All</source>
            <translation>Jah kõigile</translation>
        </message>
    </context>
    <context>
        <name>QGnomeTheme</name>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Salvesta</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Sulge</translation>
        </message>
        <message>
            <source>Close without Saving</source>
            <translation>Sulge salvestamata</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Loobu</translation>
        </message>
    </context>
    <context>
        <name>QFileDialog</name>
        <message>
            <source>Back</source>
            <translation>Tagasi</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Fail</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Ava</translation>
        </message>
        <message>
            <source>&amp;Open</source>
            <translation>&amp;Ava</translation>
        </message>
        <message>
            <source>&amp;Save</source>
            <translation>&amp;Salvesta</translation>
        </message>
        <message>
            <source>Alias</source>
            <translation>Alias</translation>
        </message>
        <message>
            <source>Drive</source>
            <translation>Ketas</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Failid</translation>
        </message>
        <message>
            <source>Show </source>
            <translation>Näita </translation>
        </message>
        <message>
            <source>'%1' is write protected.
Do you want to delete it anyway?</source>
            <translation>„%1“ on kirjutuskaitsega.
Kas kustutada see ikkagi?</translation>
        </message>
        <message>
            <source>Are you sure you want to delete '%1'?</source>
            <translation>Kas kustutada „%1“?</translation>
        </message>
        <message>
            <source>List of places and bookmarks</source>
            <translation>Kohad ja järjehoidjad</translation>
        </message>
        <message>
            <source>File &amp;name:</source>
            <translation>Faili &amp;nimi:</translation>
        </message>
        <message>
            <source>Alt+Left</source>
            <translation>Alt+Left</translation>
        </message>
        <message>
            <source>Alt+Up</source>
            <translation>Alt+Up</translation>
        </message>
        <message>
            <source>File Folder</source>
            <translation>Kaust</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Kustuta</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Uus kaust</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Kaust</translation>
        </message>
        <message>
            <source>Parent Directory</source>
            <translation>Ülemkaust</translation>
        </message>
        <message>
            <source>&amp;New Folder</source>
            <translation>&amp;Uus kaust</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Eemalda</translation>
        </message>
        <message>
            <source>My Computer</source>
            <translation>Minu arvuti</translation>
        </message>
        <message>
            <source>Look in:</source>
            <translation>Asukoht:</translation>
        </message>
        <message>
            <source>Alt+Right</source>
            <translation>Alt+Right</translation>
        </message>
        <message>
            <source>Create a New Folder</source>
            <translation>Loo uus kaust</translation>
        </message>
        <message>
            <source>%1 File</source>
            <translation>%1-fail</translation>
        </message>
        <message>
            <source>Files of type:</source>
            <translation>Failitüüp:</translation>
        </message>
        <message>
            <source>Find Directory</source>
            <translation>Vali kaust</translation>
        </message>
        <message>
            <source>Show &amp;hidden files</source>
            <translation>Näita &amp;peidetud faile</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Salvesta kui</translation>
        </message>
        <message>
            <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
            <translation>%1
Kausta ei leitud.
Kontrolli kausta nime.</translation>
        </message>
        <message>
            <source>Sidebar</source>
            <translation>Külgriba</translation>
        </message>
        <message>
            <source>List View</source>
            <translation>Loendivaade</translation>
        </message>
        <message>
            <source>&amp;Choose</source>
            <translation>&amp;Vali</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Kustuta</translation>
        </message>
        <message>
            <source>All files (*)</source>
            <translation>Kõik failid (*)</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Kõik failid (*)</translation>
        </message>
        <message>
            <source>Directories</source>
            <translation>Kaustad</translation>
        </message>
        <message>
            <source>&amp;Rename</source>
            <translation>&amp;Nimeta ümber</translation>
        </message>
        <message>
            <source>Could not delete directory.</source>
            <translation>Kausta ei saanud kustutada.</translation>
        </message>
        <message>
            <source>Directory:</source>
            <translation>Kaust:</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Tundmatu</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 on juba olemas.
Kas asendada see?</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Edasi</translation>
        </message>
        <message>
            <source>Go forward</source>
            <translation>Mine edasi</translation>
        </message>
        <message>
            <source>Go to the parent directory</source>
            <translation>Mine ülemkausta</translation>
        </message>
        <message>
            <source>Recent Places</source>
            <translation>Viimati kasutatud</translation>
        </message>
        <message>
            <source>Go back</source>
            <translation>Mine tagasi</translation>
        </message>
        <message>
            <source>Change to detail view mode</source>
            <translation>Üksikasjadega vaade</translation>
        </message>
        <message>
            <source>Create New Folder</source>
            <translation>Loo uus kaust</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Otsetee</translation>
        </message>
        <message>
            <source>Detail View</source>
            <translation>Üksikasjadega vaade</translation>
        </message>
        <message>
            <source>%1
File not found.
Please verify the correct file name was given.</source>
            <translation>%1
Faili ei leitud.
Kontrolli faili nime.</translation>
        </message>
        <message>
            <source>Change to list view mode</source>
            <translation>Loendivaade</translation>
        </message>
    </context>
    <context>
        <name>QLineEdit</name>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Lõika</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopeeri</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Tee uuesti</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Võta tagasi</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Aseta</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Kustuta</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Vali kõik</translation>
        </message>
    </context>
    <context>
        <name>QWidgetTextControl</name>
        <message>
            <source>Cu&amp;t</source>
            <translation>&amp;Lõika</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Kopeeri</translation>
        </message>
        <message>
            <source>&amp;Redo</source>
            <translation>&amp;Tee uuesti</translation>
        </message>
        <message>
            <source>&amp;Undo</source>
            <translation>&amp;Võta tagasi</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Aseta</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Kustuta</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Vali kõik</translation>
        </message>
        <message>
            <source>Copy &amp;Link Location</source>
            <translation>Kopeeri &amp;lingi aadress</translation>
        </message>
    </context>
    <context>
        <name>QFileSystemModel</name>
        <message>
            <source>Kind</source>
            <translation>Liik</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nimi</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Suurus</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tüüp</translation>
        </message>
        <message>
            <source>My Computer</source>
            <translation>Minu arvuti</translation>
        </message>
        <message>
            <source>Computer</source>
            <translation>Arvuti</translation>
        </message>
        <message>
            <source>Invalid filename</source>
            <translation>Vigane failinimi</translation>
        </message>
        <message>
            <source>&lt;b&gt;The name "%1" cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
            <translation>&lt;b&gt;Nime „%1“ ei saa kasutada.&lt;/b&gt;&lt;p&gt;Proovi teist nime, vähemate märkide või kirjavahemärkideta.</translation>
        </message>
        <message>
            <source>Date Modified</source>
            <translation>Muudetud</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Unknown options: %1.</source>
            <translation>Tundmatud valikud: %1.</translation>
        </message>
        <message>
            <source>Unknown option '%1'.</source>
            <translation>Tundmatu valik „%1“.</translation>
        </message>
        <message>
            <source>[options]</source>
            <translation>[valikud]</translation>
        </message>
        <message>
            <source>Options:</source>
            <translation>Valikud:</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Näitab abi koos Qt valikutega.</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <translation>Kasutus: %1</translation>
        </message>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Näitab käsurea valikute abi.</translation>
        </message>
        <message>
            <source>Unexpected value after '%1'.</source>
            <translation>Ootamatu väärtus valiku „%1“ järel.</translation>
        </message>
        <message>
            <source>Displays version information.</source>
            <translation>Näitab versiooni.</translation>
        </message>
        <message>
            <source>Arguments:</source>
            <translation>Argumendid:</translation>
        </message>
        <message>
            <source>Missing value after '%1'.</source>
            <translation>Valiku „%1“ järel puudub väärtus.</translation>
        </message>
    </context>
    <context>
        <name>QMessageBox</name>
        <message>
            <source>Show Details...</source>
            <translation>Näita üksikasju...</translation>
        </message>
        <message>
            <source>Hide Details...</source>
            <translation>Peida üksikasjad...</translation>
        </message>
    </context>
    <context>
        <name>QAbstractSpinBox</name>
        <message>
            <source>Step &amp;down</source>
            <translation>Samm &amp;alla</translation>
        </message>
        <message>
            <source>&amp;Step up</source>
            <translation>Samm &amp;üles</translation>
        </message>
        <message>
            <source>&amp;Select All</source>
            <translation>&amp;Vali kõik</translation>
        </message>
    </context>
    <context>
        <name>RenderViewContextMenuQt</name>
        <message>
            <source>Cut</source>
            <translation>Lõika</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Tagasi</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopeeri</translation>
        </message>
        <message>
            <source>Loop</source>
            <translation>Korda</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Tee uuesti</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Võta tagasi</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Aseta</translation>
        </message>
        <message>
            <source>Inspect</source>
            <translation>Uuri</translation>
        </message>
        <message>
            <source>Copy media address</source>
            <translation>Kopeeri meedia aadress</translation>
        </message>
        <message>
            <source>Copy link address</source>
            <translation>Kopeeri lingi aadress</translation>
        </message>
        <message>
            <source>Exit full screen</source>
            <translation>Välju täisekraanist</translation>
        </message>
        <message>
            <source>Reload</source>
            <translation>Laadi uuesti</translation>
        </message>
        <message>
            <source>Paste and match style</source>
            <translation>Aseta ja sobita stiil</translation>
        </message>
        <message>
            <source>Open link in new tab</source>
            <translation>Ava link uuel kaardil</translation>
        </message>
        <message>
            <source>Save image</source>
            <translation>Salvesta pilt</translation>
        </message>
        <message>
            <source>Save media</source>
            <translation>Salvesta meedia</translation>
        </message>
        <message>
            <source>Copy image address</source>
            <translation>Kopeeri pildi aadress</translation>
        </message>
        <message>
            <source>Copy image</source>
            <translation>Kopeeri pilt</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Vali kõik</translation>
        </message>
        <message>
            <source>Save page</source>
            <translation>Salvesta lehekülg</translation>
        </message>
        <message>
            <source>Save link</source>
            <translation>Salvesta link</translation>
        </message>
        <message>
            <source>Forward</source>
            <translation>Edasi</translation>
        </message>
        <message>
            <source>Show controls</source>
            <translation>Näita juhtnuppe</translation>
        </message>
        <message>
            <source>Open link in new window</source>
            <translation>Ava link uues aknas</translation>
        </message>
        <message>
            <source>View page source</source>
            <translation>Näita lehekülje lähteteksti</translation>
        </message>
    </context>
</TS>
