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

// A downloaded file is kept only when its detached signature (its name + ".sig", beside it) holds. Otherwise both
// files are deleted and the error box says so: pSujeito ("O instalador") + the quoted name + what happens
// instead (pConsequencia); false.
bool Atualizacao_ConferirAssinado(const std::string& pArquivo, const std::string& pSujeito,
                                  const std::string& pConsequencia);

// Before a downloaded installer runs, its detached signature (the installer's name + ".sig", beside it) must
// hold. Otherwise both files are deleted, the error box tells why, nothing starts and the answer is false; an
// installer that does not start gets its error box and false. True: it runs detached in a normal window with
// the folder as current folder, and the caller ends the program.
bool Atualizacao_IniciarInstaladorAssinado(const std::string& pInstalador, const std::string& pPasta);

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
