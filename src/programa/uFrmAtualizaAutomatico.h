// uFrmAtualizaAutomatico.h - automatic update screen; one instance, made by the program block at start and kept
// to the end. Also the steps both update screens share: the program's folder and the start of a downloaded
// installer, which runs only with a valid signature.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <string>

namespace shell {

// The folder of the running executable, with its final separator (vPastaPrograma, which tests set to a folder
// of theirs).
std::string Atualizacao_PastaPrograma();
// A name inside a folder that ends with its separator, and a folder inside it, with the folder's own separator.
std::string Atualizacao_NaPasta(const std::string& pasta, const std::string& nome);

// A download that may replace or run program code waits in the folder's "Log\Download" under its name +
// ".baixando" (no program's name, never run from there), its detached signature beside it (+ ".sig").
inline constexpr const char* kAtualizacao_SufixoBaixando = ".baixando";
std::string Atualizacao_ArquivoBaixando(const std::string& pPasta, const std::string& pNome);

// A downloaded file is kept only when its detached signature (its name + ".sig", beside it) holds. Otherwise both
// files are deleted and the error box says so: pSujeito ("O instalador") + the quoted name (without
// ".baixando") + what happens instead (pConsequencia); false.
bool Atualizacao_ConferirAssinado(const std::string& pArquivo, const std::string& pSujeito,
                                  const std::string& pConsequencia);

// The waiting download pBaixado takes the place of pDestino only once its signature held, renamed over the old
// file in one step; its signature goes. Otherwise pDestino is untouched, the download is deleted and the error
// box says why; false.
bool Atualizacao_ColocarAssinado(const std::string& pBaixado, const std::string& pDestino, const std::string& pSujeito,
                                 const std::string& pConsequencia);

// A downloaded installer runs only once its signature held and it is in its place pInstalador
// (Atualizacao_ColocarAssinado); otherwise nothing starts and the answer is false. An installer that does not
// start gets its error box and false. True: it runs detached in a normal window with the folder as current
// folder, and the caller ends the program.
bool Atualizacao_IniciarInstaladorAssinado(const std::string& pBaixado, const std::string& pInstalador,
                                           const std::string& pPasta);

// Test seams; empty: the real ones (the publisher's key check and a detached process).
extern std::function<bool(const std::string& arquivo, const std::string& assinatura, std::string& motivo)>
    vAtualizacao_ConferirAssinatura;
extern std::function<bool(const std::string& programa, const std::string& pasta)> vAtualizacao_IniciarPrograma;

class TFrmAtualizaAutomatico : public TForm {
public:
    explicit TFrmAtualizaAutomatico(TComponent* AOwner);
    ~TFrmAtualizaAutomatico() override;

    TLabel* Lbl_Software;   // "Caldrivo"
    TLabel* Lbl_Arq;        // "install" + the program-mode code in lower case
    TLabel* Lbl_Destino;    // "C:\Mervan"
    TLabel* Lbl_URL;        // the maker's site (setting "Site_Endereco") + "/download"
    TLabel* Lbl_VersaoOld;
    TLabel* Lbl_VersaoNew;
    TBitBtn* btnAtualizar;
    TBitBtn* btnCancelar;

    // URL_ORIGEM + "/" + Arquivo into URL_DESTINO + "\" + Arquivo; false on any failure.
    bool BaixarArquivo(const std::string& URL_ORIGEM, const std::string& URL_DESTINO, const std::string& Arquivo);
    // The version text as the only content of URL + Arquivo.
    void GravaArqVersao(const std::string& URL, const std::string& Arquivo, const std::string& Versao);
    // The first non-empty line of URL + "\" + Arquivo; "" when none or no file.
    std::string LerArqVersao(const std::string& URL, const std::string& Arquivo);

    void btnAtualizarClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
};

extern TFrmAtualizaAutomatico* FrmAtualizaAutomatico;

} // namespace shell
