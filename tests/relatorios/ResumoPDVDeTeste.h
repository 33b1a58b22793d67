// ResumoPDVDeTeste.h - the March fixture of the monthly summaries (ResumoMensalDeTeste.h) with what the
// point-of-sale summary adds: BRUNO's 7 attendances on the 13th, when his only order is a pre-sale (attendances
// without a sale). With the fixture's attendances, per store, seller and day (gift items left out):
//   01 ANA   05.03  CA 4  CC  1  VP  2  VF  200  (1 shoe, 1 accessory)
//   01 ANA   10.03  CA 5  CC  2  VP  3  VF  420  (2 shoes, 1 accessory; the exchange in V03 nets 0): TC 40, CV 250
//   01 ANA   12.03  CA 0  CC -1  VP -1  VF  -70  (a return)
//   01 BRUNO 13.03  CA 7  CC  0
//   01 ANA   20.03  CC 1  VP 1  VF 100 (shoe); 25.03  CC 1  VP 1  VF 50 (accessory)
//   02 CAIO  15.03  CA 2  CC  1  VP  4  VF  250  (1 shoe, 3 accessories)
// Seller 0009's 3 attendances on the 10th have no VEND01 row.
#pragma once
#include "relatorios/ResumoMensalDeTeste.h"

class ComResumoPDV : public ComResumoMensal {
protected:
    void SetUp() override
    {
        ComResumoMensal::SetUp();
        Escrever({
            "insert into CLIE01_CIRCULA (LOJA, DATA, VENDEDOR, VENDEDORPRESENCA, QTCLIENTES) values ('01', '13.03.2026', '0002', 1, 7)",
        });
    }
};
