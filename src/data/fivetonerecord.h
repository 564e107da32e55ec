#pragma once
// The 5-tone settings record's own rules, apart from any dialog: the
// corrections applied when it is shown, the text its codes show, the
// normalisation of the call-list codes on save, the own-ID change and the
// check of the kill, stun and waken info codes.

#include "data/records.h"

#include <QString>

// Load corrections of a call-list entry: a code length above 40 becomes 0,
// a standard without a list item (above 13) becomes 0, a tone length
// outside 3..10 becomes 7.
void ClampCallListEntry(FiveToneEntry& entry);
// The same for a PTT-ID entry, whose tone length is left as it is.
void ClampPttIdEntry(FiveToneEntry& entry);

// A stored code as shown for editing: `code` cut to the entry's code length,
// or followed by "E" characters up to it.
QString CodeToLength(const QString& code, int codeLength);

// Writes a coded text into an entry: the code, its length, and the entry
// in use exactly when the code is not empty.
void SetEntryCode(FiveToneEntry& entry, const QString& code);

// What a call-list row shows in its type and code columns.
struct CallListRowText {
    enum Kind { Plain, DataCall, PttId, Ani };
    Kind kind = Plain;
    QString code;  // the code column
};
// The row of an entry in use. `ownIdText` is the own-ID box's text and
// `dataCallLabel` the label shown between a data call's id and message.
CallListRowText CallListRow(const FiveToneEntry& entry, const QString& ownIdText,
                            const QString& dataCallLabel);

// Normalises the 100 call-list codes on save: a code of three or more
// characters beginning "E2" or "E6" takes the stored own ID after those two
// letters, an ANI code or placeholder takes it after its sixth character,
// and every such code is coded again; the code length follows the code and
// a tone length outside 3..10 becomes 7. An ANI code that carries the own ID
// of the box (`ownIdText`) or the one it replaced (`previousOwnId`) is coded
// as an ANI code, so an own-ID change never turns its separator into "E".
void NormalizeCallListCodes(FiveToneRecord& record, const QString& ownIdText,
                            const QString& previousOwnId);

// After the own ID changed from `previousOwnId` to `ownIdText`: codes
// beginning "E2" or "E6" and ANI codes carrying the previous own ID take the
// new one (call list, then the PTT-ID begin and end codes). Nothing is coded
// and no code length changes; the next save does both.
void RefreshOwnIdCodes(FiveToneRecord& record, const QString& ownIdText, const QString& previousOwnId);

// The info codes' check before OK.
struct InfoCodeCheck {
    bool killOrStunWithoutWaken = false;  // a kill or stun function and no waken one
    bool codeUsedTwice = false;  // a kill, stun or waken code used by a later info code of another function
    bool ok() const { return !killOrStunWithoutWaken && !codeUsedTwice; }
};
// Each code is taken cut at its own code length (so "AB" and "ABC" differ);
// an empty code equals an empty code.
InfoCodeCheck CheckInfoCodes(const FiveToneRecord& record);
// An info code's code as shown: the first CodeLength characters (all 12
// when it is larger), "" for 0.
QString InfoCodeText(const InfoCodeRecord& info);
