// uFrmRelListaPresente.cpp
#include "encomendas/uFrmRelListaPresente.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaRelatorios.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include <cstdio>

namespace encomendas {

// Lays out and previews the gift-list report from two memory tables of its own. The constructor
// creates the tables, the bands and the labels; Carregar then copies one list into the title
// labels and its products into the table behind the detail band, and Visualizar shows the result.
// Carregar must run first, or the title labels and the detail are blank. The store's header text
// is read only when the report starts.
TFrmRelListaPresente* FrmRelListaPresente = nullptr;

TFrmRelListaPresente::TFrmRelListaPresente(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmRelListaPresente");
    Caption("Lista de presente");
    // Both tables need their fields before the price format and the detail columns refer to them
    // by name.
    ListaPresente_PesquisaCriar(cdsListaEvento);
    ListaPresente_ItensCriar(cdsListaEventoItens);
    cdsListaEventoItens.FieldByName("lkProd01Venda").DisplayFormat(",0.00");

    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->Page().Orientation = poPortrait;
    // Makes the detail band repeat once for each product row.
    QuickRep1->DataSet(&cdsListaEventoItens);
    auto* cabecalho = new TQRBand(QuickRep1, rbPageHeader);
    cabecalho->Parent(QuickRep1);
    cabecalho->Height(96);
    auto* lista = new TQRBand(QuickRep1, rbTitle);
    lista->Parent(QuickRep1);
    lista->Height(110);
    auto* detalhe = new TQRBand(QuickRep1, rbDetail);
    detalhe->Parent(QuickRep1);
    detalhe->Height(18);

    QRLblDadosFiliais = core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 0, "", 520);
    // The store text may take several lines, so the label wraps and grows in height.
    QRLblDadosFiliais->AutoStretch(true);
    QRLblDadosFiliais->WordWrap(true);
    auto* folha = core::QuickRep_Rotulo(QuickRep1, cabecalho, 560, 0, "Folha: ", 150);
    auto* data = core::QuickRep_Rotulo(QuickRep1, cabecalho, 560, 18, "Data: ", 150);
    auto* hora = core::QuickRep_Rotulo(QuickRep1, cabecalho, 560, 36, "Hora: ", 150);
    core::QuickRep_Rotulo(QuickRep1, cabecalho, 0, 70, "Lista de presente", 710, taCenter);
    // OnPrint runs as the label is printed, so the page, date and time belong to the printing and
    // not to the moment the form was created.
    folha->OnPrint = [this](TObject*, std::string& v) { v = "Folha: " + std::to_string(QuickRep1->PageCount()); };
    data->OnPrint = [](TObject*, std::string& v) { v = "Data: " + core::Data_Texto(Now()); };
    hora->OnPrint = [](TObject*, std::string& v) {
        const THoraPartes h = DecodeTime(Now());
        // The text takes 8 characters plus the terminator, for example "09:05:07".
        char texto[16];
        std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", h.hora, h.minuto, h.segundo);
        v = std::string("Hora: ") + texto;
    };

    core::QuickRep_Rotulo(QuickRep1, lista, 0, 4, "Código", 110);
    QRLblCodigo = core::QuickRep_Rotulo(QuickRep1, lista, 110, 4, "", 200);
    core::QuickRep_Rotulo(QuickRep1, lista, 0, 22, "Nome", 110);
    QRLblNome = core::QuickRep_Rotulo(QuickRep1, lista, 110, 22, "", 600);
    core::QuickRep_Rotulo(QuickRep1, lista, 0, 40, "Data", 110);
    QRLblData = core::QuickRep_Rotulo(QuickRep1, lista, 110, 40, "", 200);
    core::QuickRep_Rotulo(QuickRep1, lista, 0, 58, "Local do evento", 110);
    QRLblLocal = core::QuickRep_Rotulo(QuickRep1, lista, 110, 58, "", 600);
    core::QuickRep_Rotulo(QuickRep1, lista, 0, 76, "Lista de produtos", 300);
    // One table drives both the column titles and the detail fields, so each pair shares position,
    // width and alignment. The last column ends at 566 + 144 = 710, the width of the centred
    // report title.
    const struct {
        int x, largura;
        const char *titulo, *campo;
        TAlignment alinhamento;
    } colunas[] = {{0, 50, "Código", "CodProd", taLeftJustify},
                   {52, 34, "Núm", "Numero", taLeftJustify},
                   {88, 250, "Descrição", "lkProd01Descr", taLeftJustify},
                   {340, 130, "Referência", "lkProd01Refe", taLeftJustify},
                   {472, 90, "Preço venda", "lkProd01Venda", taRightJustify},
                   {566, 144, "Cor", "lkProd01Cor", taLeftJustify}};
    for (const auto& c : colunas) {
        // The column titles sit in the title band, which prints once, and not in the page header.
        core::QuickRep_Rotulo(QuickRep1, lista, c.x, 92, c.titulo, c.largura, c.alinhamento);
        core::QuickRep_Campo(QuickRep1, detalhe, &cdsListaEventoItens, c.x, c.largura, c.campo, c.alinhamento);
    }
    // A list without products prints its header block alone.
    detalhe->BeforePrint = [this](TQRCustomBand*, bool& imprimir) { imprimir = !cdsListaEventoItens.IsEmpty(); };
    // Read at each run of the report, for the store configured at that moment. Without the data
    // module the header text is left empty.
    QuickRep1->BeforePrint = [this](TQuickRep*, bool&) {
        std::string dados;
        // The company's CNPJ, but for the two profiles that never printed it.
        const bool cnpj = !shell::Empresa_PerfilEntre({"QZV", "QW "});
        if (shell::DMMaster)
            shell::DMMaster->QuickRepCabecalho_DadosFilial(shell::vCfg_LOJA, cnpj, dados, false);
        QRLblDadosFiliais->Caption(dados);
    };
}

TFrmRelListaPresente::~TFrmRelListaPresente()
{
    // Clears the global only if it points at this instance, so destroying one form does not drop
    // another.
    if (FrmRelListaPresente == this)
        FrmRelListaPresente = nullptr;
}

void TFrmRelListaPresente::Carregar(const TListaEvento& pLista, TDataSet& pItens)
{
    // Emptied first, so a second call replaces the earlier list.
    cdsListaEvento.EmptyTable();
    cdsListaEvento.Append();
    cdsListaEvento.FieldByName("Id").AsInteger(pLista.Id);
    cdsListaEvento.FieldByName("Nome").AsString(pLista.Nome);
    // A date of zero means no date: the field stays null and the label blank, instead of showing
    // the zero day of TDateTime.
    if (pLista.Data != 0)
        cdsListaEvento.FieldByName("Data").AsDateTime(pLista.Data);
    cdsListaEvento.FieldByName("Local_Evento").AsString(pLista.Local_Evento);
    cdsListaEvento.FieldByName("Tamanho").AsString(pLista.Tamanho);
    cdsListaEvento.Post();
    QRLblCodigo->Caption(ListaPresente_Codigo(pLista.Id));
    QRLblNome->Caption(pLista.Nome);
    QRLblData->Caption(pLista.Data != 0 ? core::Data_Texto(pLista.Data) : "");
    QRLblLocal->Caption(pLista.Local_Evento);

    cdsListaEventoItens.EmptyTable();
    // The loop moves the cursor of the caller's dataset, so the row is noted and put back at the
    // end. Zero marks an empty set, where there is none to restore.
    const int linha = pItens.IsEmpty() ? 0 : pItens.RecNo();
    for (pItens.First(); !pItens.Eof(); pItens.Next()) {
        cdsListaEventoItens.Append();
        // Each name must exist in both datasets. The lookup texts are copied as values, so the
        // report needs no lookups of its own.
        for (const char* campo : {"lkState", "Id_Lista", "CodProd", "Numero", "lkProd01Descr", "lkProd01Refe",
                                  "lkProd01Cor", "lkProd01Venda"})
            cdsListaEventoItens.FieldByName(campo).Value(pItens.FieldByName(campo).Value());
        cdsListaEventoItens.Post();
    }
    if (linha > 0)
        pItens.RecNo(linha);
    // Leaves the copy on its first product rather than on the last one appended.
    cdsListaEventoItens.First();
}

void TFrmRelListaPresente::Visualizar() { core::QuickRep_VisualizarModal(*QuickRep1); }

} // namespace encomendas
