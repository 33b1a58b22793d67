// uFrmQtda01Lote.cpp
#include "farmacia/uFrmQtda01Lote.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace farmacia {

TfrmQtda01Lote::TfrmQtda01Lote(TComponent* AOwner) : TForm(AOwner)
{
    using core::Controle_NaTela;
    Name("frmQtda01Lote");
    Caption("Lote");
    Position(poScreenCenter);
    ClientWidth(520);
    ClientHeight(330);
    cdsQtda01Lote.CriarComCampos({{"Id", ftInteger},
                                  {"NLote", ftString, 20},
                                  {"DFab", ftDate},
                                  {"DVal", ftDate},
                                  {"Estoque", ftFloat}});
    const auto rotulo = [this](const char* nome, const std::string& texto, int x, int y, int w) {
        return core::Controle_RotuloNomeado(this, nome, texto, x, y, w, 18);
    };
    lblProduto = rotulo("lblProduto", "", 8, 6, 500);
    DBGrid1 = new TDBGrid(this);
    DBGrid1->Parent(this);
    DBGrid1->Name("DBGrid1");
    DBGrid1->SetBounds(8, 28, 504, 140);
    DBGrid1->ReadOnly(true);
    for (auto [campo, titulo, largura] : {std::tuple{"NLote", "Lote", 160}, {"DFab", "Fabricação", 100},
                                          {"DVal", "Validade", 100}, {"Estoque", "Estoque", 90}})
        core::DBGrid_AdicionaColuna(DBGrid1, campo, titulo, largura, false);
    m_modelo = std::make_unique<TDataSetModel>(&cdsQtda01Lote);
    DBGrid1->Modelo(m_modelo.get());

    lblConselho = rotulo("lblConselho", "", 8, 176, 120);
    const auto texto = [this, &rotulo](const char* nome, const char* legenda, const char* rot, int x, int y, int w,
                                       int tam) {
        rotulo(rot, legenda, x, y + 2, 120);
        TEdit* e = Controle_NaTela<TEdit>(this, x + (x == 8 ? 122 : 50), y, w, 22);
        e->Name(nome);
        e->MaxLength(tam);
        return e;
    };
    edtPrescritor_IdPrescritor = texto("edtPrescritor_IdPrescritor", "Prescritor", "Label1", 8, 196, 100, 6);
    edtPaciente_Cid = texto("edtPaciente_Cid", "CID", "Label2", 250, 196, 100, 10);
    edtSngpc_NNotifMed = texto("edtSngpc_NNotifMed", "Notificação", "Label3", 8, 224, 150, 20);
    rotulo("Label4", "Data da receita", 290, 226, 100);
    edtSngpc_DPrescrMed = Controle_NaTela<TDateTimePicker>(this, 395, 224, 117, 22);
    edtSngpc_DPrescrMed->Name("edtSngpc_DPrescrMed");
    rotulo("Label5", "Uso prolongado", 8, 254, 120);
    edtSngpc_usoProlongado = Controle_NaTela<TComboBox>(this, 130, 252, 60, 22);
    edtSngpc_usoProlongado->Name("edtSngpc_usoProlongado");
    edtSngpc_usoProlongado->Style(csDropDownList);
    edtSngpc_usoProlongado->Items().Add("S");
    edtSngpc_usoProlongado->Items().Add("N");
    lblRegistroMS = rotulo("lblRegistroMS", "", 200, 254, 180);
    lblUnFarm = rotulo("lblUnFarm", "", 390, 254, 120);
    lblFarmRec = rotulo("lblFarmRec", "", 200, 276, 150);
    lblFarmUso = rotulo("lblFarmUso", "", 390, 276, 120);

    btnOk = Controle_NaTela<TButton>(this, 336, 298, 84, 26);
    btnOk->Name("btnOk");
    btnOk->Caption("OK");
    btnOk->Default(true);
    btnOk->OnClick = [this](TObject*) { btnOkClick(); };
    btnCancelar = Controle_NaTela<TButton>(this, 428, 298, 84, 26);
    btnCancelar->Name("btnCancelar");
    btnCancelar->Caption("Cancelar");
    btnCancelar->Cancel(true);
    btnCancelar->ModalResult(mrCancel);
}

TfrmQtda01Lote::~TfrmQtda01Lote()
{
    DBGrid1->Modelo(nullptr);
}

void TfrmQtda01Lote::setPrescritor_Conselho(const std::string& p) { lblConselho->Caption("Conselho: " + p); }
void TfrmQtda01Lote::setProd01_RegistroMS(const std::string& p) { lblRegistroMS->Caption("Registro MS: " + p); }
void TfrmQtda01Lote::setProd01_UnFarm(const std::string& p) { lblUnFarm->Caption("Un. farm.: " + p); }
void TfrmQtda01Lote::setProd01_FarmRec(const std::string& p) { lblFarmRec->Caption("Receita: " + p); }
void TfrmQtda01Lote::setProd01_FarmUso(const std::string& p) { lblFarmUso->Caption("Uso: " + p); }

bool TfrmQtda01Lote::Abrir(TForm* pChamadoPeloForm, TQtda01LoteModo, double, const std::string& pIdLotePadrao,
                           const std::string& pLoja, const std::string& pNumero, const std::string& pCodProd)
{
    cdsQtda01Lote.EmptyTable();
    {
        TIBCQuery q(shell::DMMaster->IBServer);
        if (!core::Sql_Abrir(q,
                             "select l.ID, l.NLOTE, l.DFAB, l.DVAL, l.ESTOQUE from QTDA01LOTE l\r\n"
                             "where l.CODPROD = :CODPROD and l.NUMERO = :NUMERO and l.LOJA = :LOJA\r\n"
                             "order by case when coalesce(l.ESTOQUE, 0) > 0 then 0 else 1 end, l.DVAL, l.ID",
                             {{"CODPROD", TValor(pCodProd)}, {"NUMERO", TValor(pNumero)}, {"LOJA", TValor(pLoja)}}))
            return false;
        for (; !q.Eof(); q.Next()) {
            cdsQtda01Lote.Append();
            cdsQtda01Lote.FieldByName("Id").AsInteger(q.FieldByName("ID").AsInteger());
            cdsQtda01Lote.FieldByName("NLote").AsString(q.FieldByName("NLOTE").AsString());
            cdsQtda01Lote.FieldByName("DFab").Value(q.FieldByName("DFAB").Value());
            cdsQtda01Lote.FieldByName("DVal").Value(q.FieldByName("DVAL").Value());
            cdsQtda01Lote.FieldByName("Estoque").AsFloat(q.FieldByName("ESTOQUE").AsFloat());
            cdsQtda01Lote.Post();
        }
    }
    cdsQtda01Lote.First();
    if (!pIdLotePadrao.empty())
        cdsQtda01Lote.Locate("Id", TValor(StrToIntDef(pIdLotePadrao, 0)));
    edtSngpc_DPrescrMed->Date(shell::vDataHoje);
    return core::MostraModal(pChamadoPeloForm, this, false) == mrOk && !cdsQtda01Lote.IsEmpty();
}

void TfrmQtda01Lote::btnOkClick()
{
    if (cdsQtda01Lote.IsEmpty()) {
        core::Msg_InformacaoForm(this, "Nenhum lote cadastrado para esse produto!", core::cCaixaPadrao);
        return;
    }
    ModalResult(mrOk);
}

} // namespace farmacia
