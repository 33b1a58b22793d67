#include "nfeadm/uFrmMenuNfeAdm_Nota01Status.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace uFrmMenuNfeAdm_Nota01Status_teste {

using namespace nfeadm;
using Lista = std::vector<std::string>;

class HistoricoDeStatus : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Document P1/000001/65 out of order; the same order with another number and with another model.
        Status("P1", "000001", "65", 204, "Duplicidade", "2026-03-05 10:00:00");
        Status("P1", "000001", "65", 999, "Erro", "2026-03-05 09:00:00");
        Status("P1", "000001", "65", 108, "Paralisado", "2026-03-05 10:00:00");
        Status("P1", "000002", "65", 110, "Denegado", "2026-03-06 08:00:00");
        Status("P1", "000001", "55", 539, "Chave diferente", "2026-03-07 08:00:00");
        form.reset(NovoForm<TFrmMenuNfeAdm_Nota01Status>(nullptr));
    }
    void TearDown() override
    {
        form.reset();
        ComOsMestres::TearDown();
    }
    void Status(const char* pedido, const char* numero, const char* modelo, int id, const char* descricao,
                const char* quando)
    {
        mestre->Escrever(std::string("insert into NOTA01_STATUS (PEDIDO, NUMERO, MODELO, IDSTATUS, DESCRICAO, "
                                     "DATAHORA, CODUSR) values ('") +
                         pedido + "', '" + numero + "', '" + modelo + "', " + std::to_string(id) + ", '" + descricao +
                         "', '" + quando + "', 5)");
    }
    Lista Mostrados()
    {
        Lista r;
        TVirtualTable& t = form->cdsNota01Status;
        for (t.First(); !t.Eof(); t.Next())
            r.push_back(t.FieldByName("IdStatus").AsString() + "|" + t.FieldByName("Descricao").AsString() + "|" +
                        t.FieldByName("DataHora").AsString() + "|" + t.FieldByName("CodUsr").AsString());
        return r;
    }
    std::unique_ptr<TFrmMenuNfeAdm_Nota01Status> form;
};

TEST_F(HistoricoDeStatus, LidoUmaVezPorDocumentoEmOrdem)
{
    EXPECT_EQ(form->Caption(), "histórico de status");
    form->setNota("P1", "000001", "65");
    const Lista p1 = {"999|Erro|05/03/2026 09:00:00|5", "108|Paralisado|05/03/2026 10:00:00|5",
                      "204|Duplicidade|05/03/2026 10:00:00|5"};
    EXPECT_EQ(Mostrados(), p1);

    // The same order under another number or model keeps a history of its own.
    form->setNota("P1", "000002", "65");
    EXPECT_EQ(Mostrados(), Lista{"110|Denegado|06/03/2026 08:00:00|5"});
    form->setNota("P1", "000001", "55");
    EXPECT_EQ(Mostrados(), Lista{"539|Chave diferente|07/03/2026 08:00:00|5"});

    // Held for the life of the screen: a change recorded since is not seen.
    Status("P1", "000001", "65", 100, "Autorizado", "2026-03-08 08:00:00");
    form->setNota("P1", "000001", "65");
    EXPECT_EQ(Mostrados(), p1);
    EXPECT_EQ(form->cdsNota01Status.FieldByName("Descricao").DisplayLabel(), "Descrição");

    // A document without rows is read again each time, until it has some.
    form->setNota("P2", "000009", "65");
    EXPECT_TRUE(Mostrados().empty());
    Status("P2", "000009", "65", 301, "Uso denegado", "2026-03-09 08:00:00");
    form->setNota("P2", "000009", "65");
    EXPECT_EQ(Mostrados(), Lista{"301|Uso denegado|09/03/2026 08:00:00|5"});
}

TEST_F(HistoricoDeStatus, SoLeituraEOkFecha)
{
    form->setNota("P1", "000001", "65");
    Word tecla = VK_DELETE;
    TShiftState ctrl(ssCtrl);
    EXPECT_THROW(form->DBGrid1KeyDown(form->DBGrid1, tecla, ctrl), EAbort);
    Word outra = VK_DELETE;
    EXPECT_NO_THROW(form->DBGrid1KeyDown(form->DBGrid1, outra, TShiftState()));
    EXPECT_EQ(form->cdsNota01Status.RecordCount(), 3);

    ModalTeste::Escopo modal;
    ModalTeste::Registrar<TFrmMenuNfeAdm_Nota01Status>([](TFrmMenuNfeAdm_Nota01Status& f) {
        EXPECT_EQ(f.cdsNota01Status.RecordCount(), 3);
        ModalTeste::Clicar(*f.btnOK);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
}

} // namespace uFrmMenuNfeAdm_Nota01Status_teste
