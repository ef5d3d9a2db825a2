/*
 * Registers the editing class and the query twin of FUNCPROCESSOTRABINFOVALORES and holds the
 * checks run on a row before it is saved. DataModuleCreate links the detail of suspended
 * deductions and takes over the handling of SEQINFOPROCRET, which ValidarDado then tests itself.
 * ValidarDado goes from the links of the row to its amounts and ends in ChecarRendaSuspensa, which
 * compares the row with its IRRF row. The first failed check throws, so later ones may count on
 * what earlier ones established.
 */
#include "nRuvDMFuncProcessoTrabInfoValores_U.h"

#include <stdexcept>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr TnFatosClasse kFatosInfoValores{
    .categoria = menu::kCadastros,
    .caption = "Valores Relacionados a não Retenção de Tributos ou a Depósitos Judiciais",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseIRRFProcTrab,
    .tabela = "FUNCPROCESSOTRABINFOVALORES",
    .sql = "SELECT T.* FROM FUNCPROCESSOTRABINFOVALORES T ORDER BY T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, "
           "T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQINFOPROCRET, T.SEQINFOVALORES",
    .criarMenu = false,
    .verificaSelecao = "CODIGOEMPRESA"};
// The columns are listed by name here, while the editing query takes T.*; a column added to the
// table reaches the query twin only when it is added to this text too.
constexpr TnFatosClasse kFatosConsultaInfoValores = ConsultaDe(
    kFatosInfoValores,
    {.categoria = menu::kCadastros,
     .caption = "Valores Relacionados a não Retenção de Tributos ou a Depósitos Judiciais",
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, "
            "T.SEQINFOPROCRET, T.SEQINFOVALORES, T.INDAPURACAO, T.VLRNRETIDO, T.VLRDEPJUD, T.VLRCMPANOCAL, "
            "T.VLRCMPANOANT, T.VLRRENDSUSP FROM FUNCPROCESSOTRABINFOVALORES T ORDER BY T.CODIGOEMPRESA, "
            "T.NRPROCTRAB, T.IDESEQTRAB, T.DATAPGTO, T.CPFTRAB, T.SEQINFOCRIRRF, T.SEQINFOPROCRET, T.SEQINFOVALORES",
     .criarMenu = false,
     .verificaSelecao =
         "CODIGOEMPRESA,NRPROCTRAB,IDESEQTRAB,DATAPGTO,CPFTRAB,SEQINFOCRIRRF,SEQINFOPROCRET,SEQINFOVALORES"});

// The order decides which field is reported first when several amounts fail.
constexpr const char* kValoresPositivos[] = {"VLRNRETIDO", "VLRDEPJUD", "VLRCMPANOCAL", "VLRCMPANOANT", "VLRRENDSUSP"};
constexpr int kApuracaoMensal = 1;
constexpr int kApuracaoAnual = 2;
}  // namespace

std::string MensagemMaiorQueZero(const std::string& rotulo) {
  return "O valor informado no campo \"" + rotulo + "\" deve ser maior que zero.";
}

void TnRuvDMFuncProcessoTrabInfoValores::DataModuleCreate() {
  TnDMTributoProcTrab::DataModuleCreate();
  // SEQINFOPROCRET is named here because ValidarDado reports its absence with a message of its
  // own.
  DeixarPaisAoModulo(*this, {"SEQINFOPROCRET"});
  AddInfoDetalhe({"TnRuvDMFuncProcessoTrabDedSusp", kChaveValoresTrib, kChaveValoresTrib, "FuncProcessoTrabDedSusp",
                  "Detalhamento Dedução com exig. Suspensa"});
}

void TnRuvDMFuncProcessoTrabInfoValores::ValidarDado() {
  // An import runs the inherited checks alone; the rules below, which also read the parent rows,
  // are skipped.
  if (Importacao()) return TnDMTributoProcTrab::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  // Comes before the inherited checks, so a missing process gives this specific message first.
  if (!PreenchidoTrib(ds, "SEQINFOPROCRET")) throw std::runtime_error(kMsgProcessoRetNaoCadastrado);
  ChecarReceitaDecisaoJT(ds, "SEQINFOVALORES");
  TnDMTributoProcTrab::ValidarDado();
  for (const char* campo : kValoresPositivos)
    ChecarPositivoTrib(ds, campo, MensagemMaiorQueZero(ds.FieldByName(campo).Rotulo()));
  // Runs last, once VLRRENDSUSP has passed the positive check in the loop.
  ChecarRendaSuspensa();
}

// The taxable income of the row's own IRRF row, by its whole key.
void TnRuvDMFuncProcessoTrabInfoValores::ChecarRendaSuspensa() {
  const TnClientDataSet& ds = nClientDataSet();
  const int apuracao = InteiroOuZeroTrib(ds, "INDAPURACAO");
  // An empty INDAPURACAO reads as 0 and leaves here, as does a kind other than 1 or 2, since
  // neither tells which income column to compare with.
  if (apuracao != kApuracaoMensal && apuracao != kApuracaoAnual) return;
  const TnValor tributavel = ColunaDoIRRFTrib(ds, apuracao == kApuracaoMensal ? "VRRENDTRIB" : "VRRENDTRIB13");
  // A null taxable income counts as 0, so a suspended amount above 0 is then refused. With
  // VRRENDTRIB at 1000.00 and kind 1, 1000.00 passes and 1000.01 throws.
  const TnDecimal limite = tributavel.EhNulo() ? TnDecimal() : tributavel.ComoDecimal();
  if (ValorOuZeroTrib(ds, "VLRRENDSUSP") > limite)
    throw EnField("VLRRENDSUSP", apuracao == kApuracaoMensal ? kMsgRendaSuspensaMensal : kMsgRendaSuspensaAnual);
}

}  // namespace corvane

namespace nRuvDMFuncProcessoTrabInfoValores_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMFuncProcessoTrabInfoValores>(corvane::kFatosInfoValores),
    fw::Classe<corvane::TnRuvDCFuncProcessoTrabInfoValores>(corvane::kFatosConsultaInfoValores));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncProcessoTrabInfoValores_U
