/*
 * Creates the control rows of a company's domestic payroll for one competence, then rebuilds the
 * pre-execution rows the sending draws on. Executar reads the panel into the fields, refuses a
 * company without configuration or an unknown apuração, and warns of pay items without a relation.
 * Only then does it write, going through the employees once for each chosen event. Existing
 * control rows are kept, so running it again adds just what is missing, whereas the pre-execution
 * rows are replaced each time.
 */
#include "nRuvDPExecucaoESocialDomesticas_U.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvCursoresDomesticas_U.h"
#include "nRuvRepositorioExecEsocialDom_U.h"
#include "nRuvRepositorioPreExecEsocialDom_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncaoEhDezembro_U.h"

namespace corvane {

using namespace fw;
using namespace report;

// ---------------------------------------------------------------- class facts

namespace {

constexpr TnFatosClasse kFatosExecucaoESocialDomesticas{.categoria = menu::kAreaESocialDomesticas,
                                                        .caption = kCaptionExecucaoESocialDomesticas,
                                                        .ordem = 0,
                                                        .areaTrabalho = "TnRuvDPAreaTrabalhoESocialDomestico"};

// The first two are calculation types, which TipoCalculoDaApuracaoDomesticas derives from the
// apuração; they are separate from the apuração codes the person chooses.
constexpr int kTipoCalculoMensal = 1;
constexpr int kTipoCalculo13Integral = 21;
constexpr int kCategoriaDomestico = 104;
constexpr int kTipoEventoProvento = 1;
constexpr int kTipoEventoDesconto = 3;
constexpr int kStatusAgendado = 0;

// Outside December the apuração is the monthly one; in December the person chooses.
constexpr const char* kExpressaoHabilitarApuracao = R"(EXTERNO("EHDEZEMBRO",[PCOMPET]))";
// The 40 is written out because the expression is text and can't refer to
// kApuracaoMensalDomesticas; the two must stay equal.
constexpr const char* kExpressaoValorApuracao = R"(IF( NOT(EXTERNO("EHDEZEMBRO",[PCOMPET])), 40, PTIPOAPURACAO))";

// Shared by the company-wide query and the one for a single employee, which adds only the
// contract.
TnParametros ParametrosEventos(int empresa) {
  return {{"PPROVENTOS", kTipoEventoProvento},
          {"PDESCONTOS", kTipoEventoDesconto},
          {"PCATEGESOCIAL", kCategoriaDomestico},
          {"PCODIGOEMPRESA", static_cast<std::int16_t>(empresa)}};
}

// True when the query returns at least one pay item for the contract, which makes Executar leave
// that employee out of the remuneration rows.
bool FuncionarioComEventoNaoRelacionado(TnDMConexao& conexao, int empresa, int contrato) {
  TnParametros p = ParametrosEventos(empresa);
  p.Adicionar("CODIGOFUNCCONTR", contrato);
  return !conexao.Abrir(TnRuvEventosNaoRelacionadosDomesticasSQL::FuncionarioSQL(), p, 1)->IsEmpty();
}

// Whether a control row of the company, competence, apuração and event
// exists (of the contract, when one is given).
bool ExisteExecucao(TnDMConexao& conexao, int empresa, TnData compet, int apuracao, std::string_view evento,
                    std::optional<int> contrato) {
  // COMPETENCIA is compared for equality, so compet must be the first day of the month, as
  // CarregarParametros makes it. Without a contract the condition covers the rows of all
  // contracts, which suits the closing event with its single row.
  TnParametros p{{"CODIGOEMPRESA", empresa},
                 {"COMPETENCIA", TnDataHora(compet)},
                 {"TIPOAPURACAO", apuracao},
                 {"EVENTOESOCIAL", std::string(evento)}};
  std::string condicao =
      "CODIGOEMPRESA = :CODIGOEMPRESA AND COMPETENCIA = :COMPETENCIA AND TIPOAPURACAO = :TIPOAPURACAO AND "
      "EVENTOESOCIAL = :EVENTOESOCIAL";
  if (contrato) {
    condicao += " AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
    p.Adicionar("CODIGOFUNCCONTR", *contrato);
  }
  return PegarQtdRegistro(conexao, "EXECESOCIALDOM", "*", condicao, p) > 0;
}

// Asked for as an argument of each insert, after the checks that may skip the employee, so a
// skipped one requests no code.
int ProximoCodigoExecucao(TnDMConexao& conexao) {
  return static_cast<int>(PegarProximoCodigoSomente(conexao, "EXECESOCIALDOM", "CODEXECESOCIALDOM"));
}

}  // namespace

// The monthly apuração gives 1 and the annual one 21. Any other value throws, including one left
// over from an empty field, and Executar counts on that to stop before it writes.
int TipoCalculoDaApuracaoDomesticas(int apuracao) {
  if (apuracao == kApuracaoMensalDomesticas) return kTipoCalculoMensal;
  if (apuracao == kApuracaoAnualDomesticas) return kTipoCalculo13Integral;
  throw std::runtime_error(kMsgTipoApuracaoInvalido);
}

// Both placeholders must be present in the message constant: find would otherwise return npos and
// replace would throw. Each is four characters long, hence the 4. Company 26 and pay item 7 take
// the places of %0:s and %1:s.
std::string MensagemEventoNaoRelacionadoDomesticas(int empresa, int evento) {
  std::string texto = kMsgEventosNaoRelacionadosDomesticas;
  texto.replace(texto.find("%0:s"), 4, std::to_string(empresa));
  texto.replace(texto.find("%1:s"), 4, std::to_string(evento));
  return texto;
}

// ---------------------------------------------------------------- parameters

void TnRuvDPExecucaoESocialDomesticas::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  TnpqPowerParam& p = Params();
  p.AddSeparador(kPainelExecucaoESocialDomesticas);
  p.AddItem("pCodigoESocialDom", "", {TnTipoCampo::String, 250}, TnControleParam::Oculto);
  p.AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA").SetRequired(true);
  p.AddItemEntrada("pDataInicial", "", "DICDATA").SetControle(TnControleParam::Oculto);
  p.AddItemEntrada("pDataFinal", "", "DICDATA").SetControle(TnControleParam::Oculto);
  p.AddItemEntrada("pCompet", "Competência", "DICDATAMESANO").SetControle(TnControleParam::MesAno).SetRequired(true);
  auto& apuracao = p.AddItemEntrada("pTipoApuracao", "Tipo de Apuração", "TIPOAPURACAOESOCIALDOM")
                       .SetControle(TnControleParam::Combo)
                       .SetRequired(true);
  // The monthly apuração is preset, as it is the one valid in all months.
  apuracao.SetAsInteger(kApuracaoMensalDomesticas);
  p.AddItemEntrada("pEventos", "Eventos", "EVENTOSESOCIALDOM")
      .SetTipo({TnTipoCampo::String, 20})
      .SetControle(TnControleParam::CheckList)
      .SetRequired(true);
  // In the cloud these expressions aren't attached, so nothing in the panel holds the apuração to
  // monthly there; CarregarParametros applies the same rule again for that reason.
  if (!EhCloud())
    apuracao.SetExpressao(TnSlotExpressao::Enabled, kExpressaoHabilitarApuracao)
        .SetExpressao(TnSlotExpressao::Valor, kExpressaoValorApuracao);
}

void TnRuvDPExecucaoESocialDomesticas::CarregarParametros() {
  // Turns the panel's texts into the fields the rest of the run uses. The competence is cut to the
  // first day of its month, so 15/03/2025 becomes 01/03/2025 and matches the stored rows. An
  // annual apuração chosen for that March is changed to monthly, while in December it stays.
  FCodigoEmpresa = InteiroDeTextoOuZero(GetControlValues("pCodigoEmpresa"));
  const TnValor compet = Param("pCompet").Valor();
  FCompet = compet.EhNulo() ? TnData() : compet.ComoData().InicioDoMes();
  FTipoApuracao = InteiroDeTextoOuZero(GetControlValues("pTipoApuracao"));
  // The panel's rule, kept on every face: outside December the apuração is the monthly one.
  if (FTipoApuracao == kApuracaoAnualDomesticas && !compet.EhNulo() && FCompet.Mes() != 12)
    FTipoApuracao = kApuracaoMensalDomesticas;
  // Cleared first, since a second run on the same object would otherwise repeat the events of the
  // first. Blank entries of the list are dropped.
  FEventos.clear();
  for (const std::string& e : SepararLista(GetControlValues("pEventos")))
    if (!ApararEspacos(e).empty()) FEventos.emplace_back(ApararEspacos(e));
}

// ---------------------------------------------------------------- run

void TnRuvDPExecucaoESocialDomesticas::ValidarConfig(TnDMConexao& conexao) const {
  // One configuration row is enough; its contents aren't examined here.
  if (PegarQtdRegistro(conexao, "CFGESOCIALDOM", "*", "CODIGOEMPRESA = :CODIGOEMPRESA",
                       {{"CODIGOEMPRESA", static_cast<std::int16_t>(FCodigoEmpresa)}}) == 0)
    throw std::runtime_error(kMsgEmpresaSemCfgESocialDom);
}

// Only warns, with one message per pay item found, and the run goes on. The effect on the
// employees comes later, when Executar skips the remuneration row of those who have such an item.
void TnRuvDPExecucaoESocialDomesticas::ValidarEventosRelac(TnDMConexao& conexao) {
  auto eventos =
      conexao.Abrir(TnRuvEventosNaoRelacionadosDomesticasSQL::SelectSQL(), ParametrosEventos(FCodigoEmpresa));
  for (; !eventos->Eof(); eventos->Next())
    MsgTree(TnTipoMensagem::Aviso,
            MensagemEventoNaoRelacionadoDomesticas(eventos->FieldByName("CODIGOEMPRESA").ComoInteger(),
                                                   eventos->FieldByName("CODIGOEVENTO").ComoInteger()));
}

void TnRuvDPExecucaoESocialDomesticas::Executar() {
  TnDMPowerParam::Executar();
  // Messages and the flag belong to one run, so both are reset before anything can add to them.
  LimparMsgTreeLista();
  FEncontrouFuncionarios = false;
  CarregarParametros();
  TnDMConexao& conexao = Contexto().Conexao();
  ValidarConfig(conexao);
  // Refused before anything is written.
  const int tipoCalculo = TipoCalculoDaApuracaoDomesticas(FTipoApuracao);
  ValidarEventosRelac(conexao);

  auto execucoes = TnRuvRepositorioExecEsocialDom::New();
  auto preExecucoes = TnRuvRepositorioPreExecEsocialDom::New();
  TnRuvCursorListaFuncionariosDomesticas funcionarios(FCodigoEmpresa, FCompet);
  const TnDataHora competencia(FCompet);
  // The employee cursor is gone through from its start again for each event, so it has to allow
  // repeated iteration.
  for (const std::string& evento : FEventos) {
    for (TMapCursorListaFuncionariosDomesticas& f : funcionarios) {
      // Set before the checks that skip an employee: the final message tells whether a calculation
      // was found, not whether rows were created. A repeated run that adds nothing still ends as
      // concluded.
      FEncontrouFuncionarios = true;
      const int contrato = f.CODIGOFUNCCONTR->ComoInteger();
      if (evento == kEventoRemuneracaoDomesticas) {
        // Both checks skip just this employee. A row that already exists is left as it is,
        // whatever its status, so a row already sent isn't set back to Agendado.
        if (ExisteExecucao(conexao, FCodigoEmpresa, FCompet, FTipoApuracao, evento, contrato)) continue;
        if (FuncionarioComEventoNaoRelacionado(conexao, FCodigoEmpresa, contrato)) continue;
        execucoes->InserirDomesticas(ProximoCodigoExecucao(conexao), FCodigoEmpresa, competencia, contrato,
                                     f.NOMEFUNC->ComoString(), FTipoApuracao, evento, kStatusAgendado, std::nullopt,
                                     "", 0);
      } else if (evento == kEventoFechamentoDomesticas) {
        // The closing event has one row for the whole company, with contract 0 and no name. The
        // first employee creates it and the later ones find it, so three employees with both
        // events chosen give three remuneration rows and one closing row. With no employees it
        // isn't created.
        if (ExisteExecucao(conexao, FCodigoEmpresa, FCompet, FTipoApuracao, evento, std::nullopt)) continue;
        execucoes->InserirDomesticas(ProximoCodigoExecucao(conexao), FCodigoEmpresa, competencia, 0, "",
                                     FTipoApuracao, evento, kStatusAgendado, std::nullopt, "", 0);
      }
    }
  }
  // The delete has to come before the insert, and with the same three keys, or a second run would
  // add the payroll on top of the earlier rows. Other competences, companies and calculation types
  // aren't touched.
  preExecucoes->Excluir(FCompet, FCodigoEmpresa, tipoCalculo);
  preExecucoes->Inserir(FCompet, FCodigoEmpresa, tipoCalculo);
}

void TnRuvDPExecucaoESocialDomesticas::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  // Without employees, or with no event to go through, the flag is still false and the person is
  // told that the company has no calculation.
  nMessageDlg(FEncontrouFuncionarios ? kMsgGeracaoDomesticasConcluida : kMsgEmpresaSemCalculoDomesticas,
              TnTipoDialogo::Informacao, {"OK"});
}

}  // namespace corvane

namespace nRuvDPExecucaoESocialDomesticas_U {
namespace {
// The apuração's expressions ask whether the competence is a December.
void AoIniciar() { payroll::RegistrarFuncaoEhDezembro(); }

// The start routine goes with the class because the expressions on pTipoApuracao call EHDEZEMBRO
// by name, so the function must be registered before the panel evaluates them.
const fw::TnUnidadeModulo kUnidade({.sqls = {}, .aoIniciar = AoIniciar},
                                   fw::Classe<corvane::TnRuvDPExecucaoESocialDomesticas>(
                                       corvane::kFatosExecucaoESocialDomesticas));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPExecucaoESocialDomesticas_U
