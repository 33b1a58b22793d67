// The program layer's state: the main form's global, the table-list cache, what the splash, the main form and
// the menus keep, the program's forms, and the update's signature check and launcher.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "programa/uFrmAjudaLink.h"
#include "programa/uFrmAtualizaAutomatico.h"
#include "programa/uFrmAtualizaAutomatico2.h"
#include "programa/uFrmLoginAlterarSenha.h"
#include "programa/uFrmLoginDeAcesso.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmSobre.h"
#include "programa/uFrmSplash.h"
#include "programa/uMenuAcoes.h"

namespace shell {

ESTADO_REGISTRAR("programa", frmPrincipal, vDbTabelas, vDbTemCad_Foto, vPastaPrograma, vLojaLogoUrl, vRelatorioTipo,
    vRelatorioCaixaTipo);

ESTADO_REGISTRAR("programa: formularios", FrmAjudaLink, FrmAtualizaAutomatico, FrmAtualizaAutomatico2,
    FrmLoginAlterarSenha, frmLoginDeAcesso, frmSobre, frmSplash);

ESTADO_REGISTRAR("programa: atualizacao", vAtualizacao_ConferirAssinatura, vAtualizacao_IniciarPrograma);

} // namespace shell
