#pragma once

#include <QString>

// The browser hands a page over as markup, where the text of a cell still
// holds character references: "&amp;" for "&", "&nbsp;" for a no-break space.
// Records are stored with them decoded, as the page shows the text.
//
// Earlier versions stored the text as the markup wrote it and computed the
// rows' keys over that; markupFormOf() gives that form back, so that a key of
// the decoded text is the key of the same text stored earlier.

// The text with its character references decoded: &amp; &lt; &gt; &quot;
// &apos; &nbsp; and numeric ones, decimal (&#39;) and hex (&#x27;). A
// reference to no character (zero, a surrogate, beyond U+10FFFF) gives
// U+FFFD; anything else that begins with "&" stays as written.
QString decodeCharacterReferences(const QString& text);

// The text as the browser's markup writes it: &, <, > and the no-break space
// as &amp; &lt; &gt; &nbsp;, every other character as itself.
QString markupFormOf(const QString& text);
