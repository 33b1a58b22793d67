// uFrmSintegra.cpp
#include "fiscal/uFrmSintegra.h"
#include "core/bibliotecaControles.h"
#include "fiscal/uSintegra.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"

namespace fiscal {

// Builds the dialog that takes two dates and a purpose and writes the Sintegra file of that
// period. The constructor creates the controls in code and ties the events to the methods;
// FormCreate makes the line list that the button handler fills, and FormClose drops it. The
// handler reads through shell::DMMaster's connection, so DMMaster must exist before the first
// click.
TFrmSintegra* FrmSintegra = nullptr;

TFrmSintegra::TFrmSintegra(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSintegra");
    Caption("Sintegra");
    BorderStyle(bsSingle);
    Position(poScreenCenter);
    KeyPreview(true);
    Moldura.Montar(this, {.Largura = 360, .Altura = 220, .Arrasta = false});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlRodape) = Moldura.Partes();
    lblPnlCaption->Caption(Caption());
    pnlConteudo = Moldura.CriarConteudo("pnlConteudo");
    pnlConteudo->ShowCaption(false);
    lblPeriodo = core::Controle_NaTela<TLabel>(pnlConteudo, 8, 8, 60, 17);
    lblPeriodo->Name("lblPeriodo");
    lblPeriodo->Caption("Período:");
    Data1 = core::Controle_NaTela<TDateEdit>(pnlConteudo, 70, 6, 100, 23);
    Data1->Name("Data1");
    lblAte = core::Controle_NaTela<TLabel>(pnlConteudo, 178, 8, 30, 17);
    lblAte->Name("lblAte");
    lblAte->Caption("Até:");
    Data2 = core::Controle_NaTela<TDateEdit>(pnlConteudo, 210, 6, 100, 23);
    Data2->Name("Data2");
    rgFinalidade = core::Controle_NaTela<TRadioGroup>(pnlConteudo, 8, 40, 330, 70);
    rgFinalidade->Name("rgFinalidade");
    rgFinalidade->Caption("Finalidade");
    rgFinalidade->Columns(2);
    // The items' order is part of the file's contents: the index goes out as pFinalidade and
    // register 10 writes it plus one, so "Normal" (0) becomes 1 and "Desfazimento" (3) becomes 4.
    for (const char* f : {"Normal", "Retificação Total", "Retificação Aditiva", "Desfazimento"})
        rgFinalidade->Items().Add(f);
    rgFinalidade->ItemIndex(0);
    btnGerarArquivo = core::Controle_NaTela<TSpeedButton>(pnlRodape, 200, 3, 140, 31);
    btnGerarArquivo->Name("btnGerarArquivo");
    btnGerarArquivo->Caption("&Gerar arquivo");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
        if (Key == VK_ESCAPE) {
            Key = 0;
            Close();
        }
    };
    btnGerarArquivo->OnClick = [this](TObject* s) { btnGerarArquivoClick(s); };
}

TFrmSintegra::~TFrmSintegra()
{
    // The global is cleared only when it points to this form; destroying another instance leaves
    // it alone.
    if (FrmSintegra == this)
        FrmSintegra = nullptr;
}

void TFrmSintegra::FormCreate(TObject*)
{
    vArquivo = std::make_unique<TStrings>();
}

void TFrmSintegra::FormClose(TObject*, TCloseAction&)
{
    vArquivo.reset();
}

void TFrmSintegra::btnGerarArquivoClick(TObject*)
{
    // no message of its own: a failing read or save goes to the application's error handler
    const std::vector<std::string> linhas = Sintegra_Gerar(shell::DMMaster->IBServer, Data1->Date(), Data2->Date(),
                                                           rgFinalidade->ItemIndex(), ArquivoGerado, iTotal50);
    // The list is null before FormCreate and after FormClose. The file is already on disk here, so
    // only the copy in memory is skipped.
    if (vArquivo)
        vArquivo->Assign(linhas);
}

} // namespace fiscal
