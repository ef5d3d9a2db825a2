/*
 * Registers the editing module and the query of an IRRF row's deductions for dependants, and
 * checks each row. ValidarDado reads the revenue code of the parent IRRF row both before and after
 * the framework's checks, then tests the CPF and the range of the amount. An import skips all but
 * the framework's part.
 */
#include "nRuvDMFuncProcessoTrabDedDepen_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
// Rights follow the IRRF module, as the deduction is a detail of its row.
constexpr TnFatosClasse kFatosDedDepen{
    .categoria = menu::kCadastros,
    .caption = "Dedução do rendimento tributável relativa a dependentes",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseIRRFProcTrab,
    .tabela = "FUNCPROCESSOTRABDEDDEPEN",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABDEDDEPEN T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, "
           "T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQDEDDEPEN",
    .verificaSelecao = "CODIGOEMPRESA"};
// Its caption is empty: it has no menu item.
constexpr TnFatosClasse kFatosConsultaDedDepen = ConsultaDe(
    kFatosDedDepen,
    {.categoria = menu::kCadastros,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQDEDDEPEN, "
            "T.TPREND, T.CPFDEP, T.VLRDEDUCAO FROM FUNCPROCESSOTRABDEDDEPEN T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, "
            "T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQDEDDEPEN",
     .verificaSelecao = "CODIGOEMPRESA;NRPROCTRAB;IDESEQTRAB;DATAPGTO;CPFTRAB;SEQINFOCRIRRF;SEQDEDDEPEN"});

// Both limits are accepted values: 0.01 and 189.59 pass, 0.00 and 189.60 do not.
const TnDecimal kMenorDeducao = TnDecimal::DeTexto("0.01");
const TnDecimal kMaiorDeducao = TnDecimal::DeTexto(kDeducaoPorDependenteIRRF);
}  // namespace

void TnRuvDMFuncProcessoTrabDedDepen::ValidarDado() {
  const TnClientDataSet& ds = nClientDataSet();
  // Code 188951 is refused ahead of the framework's checks and on SEQDEDDEPEN. Without an IRRF row
  // the comparison with the empty optional is false and the row goes on.
  if (!Importacao() && ReceitaDoIRRFTrib(ds) == kTPCRRRA) throw EnField("SEQDEDDEPEN", kMsgSoReceitaDecisaoJT);
  TnDMTributoProcTrab::ValidarDado();
  if (Importacao()) return;
  // Catches the remaining codes, such as 56152, this time on SEQINFOCRIRRF; 188951 has already
  // been stopped above.
  ChecarReceitaDecisaoJT(ds, "SEQINFOCRIRRF");
  ChecarCPFTrib(ds, "CPFDEP");
  const TnDecimal valor = ValorOuZeroTrib(ds, "VLRDEDUCAO");
  // An empty amount was read as 0, so it falls below the lower limit and is refused here.
  if (valor < kMenorDeducao || valor > kMaiorDeducao) throw EnField("VLRDEDUCAO", kMsgLimiteDeducaoDependente);
  // Shown last, so the reminder appears only for a row that passed.
  nMessageDlg(kMsgCPFDependenteCadastrado, TnTipoDialogo::Informacao, {"Ok"});
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabDedDepen_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabDedDepen>(corvane::kFatosDedDepen),
                                   fw::Classe<corvane::TnRuvDCFuncProcessoTrabDedDepen>(corvane::kFatosConsultaDedDepen));
}  // namespace
// Works on kUnidade, so it has to follow its definition in the same namespace.
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabDedDepen_U
