#include "nRuvDMEventoProcesso_U.h"

#include <algorithm>
#include <iterator>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/frame/nSingleton_U.h"
#include "nRuvNotificarDetalheSingleton_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

using TnNotificador = TnSingleton<TnRuvNotificarDetalheSingleton>;

constexpr const char* kAreaTrabalhoEventoProcesso = "TnRuvDPAreaTrabalhoeSocialWidget";
constexpr const char* kLigacaoMestre = "CodigoEmpresa;TipoIncidencia;CODIGOPROCESSOJUDADM";
constexpr int kLeiauteComPIS = 12;  // S-1.3: the PIS/PASEP kind and its codes

constexpr int kTipoINSSEventoProcesso = 1, kTipoINSSEmpresa = 2, kTipoFGTS = 3, kTipoIRRF = 4, kTipoPIS = 5,
              kTipoContribuicaoSindical = 6;
constexpr int kPrimeiroTipoSindical = 6, kUltimoTipoSindical = 10;
constexpr int kMateriaTributaria = 1, kMateriaFGTS = 7;
constexpr int kIRRFPlanoSaude = 9067;

constexpr const char* kColunasIncidencia[] = {"INCIDMENSAL", "INCID13", "INCIDFERIAS", "INCIDLUCRO"};

struct TnCodigoIRRF {
  int codigo;
  const char* texto;
};
constexpr TnCodigoIRRF kCodigosIRRF[] = {
    {9011, "Remuneração mensal"},
    {9012, "13º salário"},
    {9013, "Férias"},
    {9014, "PLR"},
    {9031, "Remuneração mensal"},
    {9032, "13º salário"},
    {9033, "Férias"},
    {9034, "PLR"},
    {9831, "Depósito judicial - Mensal"},
    {9832, "Depósito judicial - 13º salário"},
    {9833, "Depósito judicial - Férias"},
    {9834, "Depósito judicial - PLR"},
    {9041, "Previdência Social Oficial - PSO - Remuneração mensal"},
    {9042, "PSO - 13º salário"},
    {9043, "PSO - Férias"},
    {9046, "Previdência Privada - Salário mensal"},
    {9047, "Previdência Privada - 13º salário"},
    {9048, "Previdência Privada - Férias"},
    {9051, "Pensão Alimentícia - Remuneração mensal"},
    {9052, "Pensão Alimentícia - 13º salário"},
    {9053, "Pensão Alimentícia - Férias"},
    {9054, "Pensão Alimentícia - PLR"},
    {9061, "Fundo de Aposentadoria Programada Individual - FAPI - Remuneração mensal"},
    {9062, "Fundo de Aposentadoria Programada Individual - FAPI - 13º salário"},
    {9063, "Fundação de Previdência Complementar do Servidor Público - Remuneração mensal"},
    {9064, "Fundação de Previdência Complementar do Servidor Público - 13º salário"},
    {9065, "Fundação de Previdência Complementar do Servidor Público - Férias"},
    {9066, "Fundo de Aposentadoria Programada Individual - FAPI - Férias"},
    {kIRRFPlanoSaude, "Plano privado coletivo de assistência à saúde"},
    {9082, "Compensação judicial do ano-calendário"},
    {9083, "Compensação judicial de anos anteriores"},
};

constexpr const char* kValoresContribuicao =
    "91 - Mensal=91\n92 - 13o Salário=92\n93 - Salário maternidade=93\n94 - Salário maternidade 13o salário=94\n"
    "95 - Exclusiva do Empregador - mensal=95\n96 - Exclusiva do Empregador - 13o salário=96\n"
    "97 - Exclusiva do Empregador - Salário maternidade=97\n"
    "98 - Exclusiva do Empregador - Salário maternidade 13o salário=98";
constexpr const char* kValoresFGTS =
    "91 - Incidência suspensa em decorrência de decisão judicial - FGTS mensal=91\n"
    "92 - Incidência suspensa em decorrência de decisão judicial - FGTS 13º salário=92\n"
    "93 - Incidência suspensa em decorrência de decisão judicial - FGTS Aviso Prévio Indenizado=93";
constexpr const char* kValoresPIS =
    "91 - Incidência suspensa em decorrência de decisão judicial - PIS/PASEP mensal=91\n"
    "92 - Incidência suspensa em decorrência de decisão judicial - PIS/PASEP 13º salário=92";
constexpr const char* kValoresSindical = "91 - Incidência suspensa em decorrência de decisão judicial=91";

std::string ValoresIRRF() {
  std::string lista;
  for (const TnCodigoIRRF& c : kCodigosIRRF) {
    if (!lista.empty()) lista += '\n';
    const std::string codigo = std::to_string(c.codigo);
    lista += codigo + " - " + c.texto + "=" + codigo;
  }
  return lista;
}

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosEventoProcesso{
    .categoria = menu::kESocialConfiguracoes,
    .caption = "Evento em Processo",
    .ordem = 60,
    .imageIndex = 72,
    .tabela = "EVENTOPROCESSO",
    .sql = "SELECT T.* FROM EVENTOPROCESSO T ORDER BY T.CODIGOEMPRESA, T.TIPOINCIDENCIA, T.CODIGOPROCESSOJUDADM",
    .areaTrabalho = kAreaTrabalhoEventoProcesso,
    .verificaSelecao = "CodigoEmpresa"};
constexpr TnFatosClasse kFatosConsultaEventoProcesso = ConsultaDe(
    kFatosEventoProcesso,
    {.categoria = menu::kConsultaEventos,
     .caption = "Evento em Processo",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.TIPOINCIDENCIA, T.CODIGOPROCESSOJUDADM, T.DATAINICIAL, T.TIPOALTERACAOESOCIAL "
            "FROM EVENTOPROCESSO T ORDER BY T.CODIGOEMPRESA, T.TIPOINCIDENCIA, T.CODIGOPROCESSOJUDADM"});

constexpr TnFatosClasse kFatosEventoProcessoDet{
    .categoria = menu::kESocialConfiguracoesDetalhe,
    .caption = "Evento em Processo Detalhe",
    .ordem = 60,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseEventoProcesso,
    .imageIndex = 72,
    .tabela = "EVENTOPROCESSODET",
    .sql =
        "SELECT T.* FROM EVENTOPROCESSODET T ORDER BY T.CODIGOEMPRESA, T.TIPOINCIDENCIA, T.CODIGOPROCESSOJUDADM, "
        "T.CODIGOEVENTO"};
constexpr TnFatosClasse kFatosConsultaEventoProcessoDet =
    ConsultaDe(kFatosEventoProcessoDet, {.categoria = menu::kConsultaCadastrosEventos,
                                         .caption = "Evento em Processo Detalhe",
                                         .ordem = 10,
                                         .direito = TnDireitoClasse::NaoControlado});

}  // namespace

// ---------------------------------------------------------------- the rules

TnIncidenciaSuspensa IncidenciaSuspensaDoTipo(int k) {
  switch (k) {
    case kTipoINSSEventoProcesso:
    case kTipoINSSEmpresa:
      return {"Contribuição Previdenciária Suspensa", kValoresContribuicao};
    case kTipoFGTS:
      return {"FGTS Suspensa", kValoresFGTS};
    case kTipoIRRF:
      return {"Imposto de Renda Suspensa", ValoresIRRF()};
    case kTipoPIS:
      return {"PIS Suspenso", kValoresPIS};
    case kTipoContribuicaoSindical:
      return {"Contribuição Sindical Suspensa", kValoresSindical};
    default:
      return {kCaptionSemIncidencia, std::nullopt};
  }
}

std::optional<std::string> AvisoEventoProcesso(int empresa, int tipo, int processo) {
  if (!TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa)) return std::nullopt;
  if (tipo >= kPrimeiroTipoSindical && tipo <= kUltimoTipoSindical) return kMsgEventoProcessoSindical;
  const bool tributaria = tipo == kTipoINSSEventoProcesso || tipo == kTipoINSSEmpresa || tipo == kTipoIRRF ||
                          (tipo == kTipoPIS && TneSocialUtil::ConferirVersaoLeiaute(empresa, kLeiauteComPIS));
  if (tributaria) {
    if (PegarIndicativoMateriaProcesso(empresa, processo) != kMateriaTributaria)
      return kMsgEventoProcessoMateriaTributaria;
  } else if (tipo == kTipoFGTS) {
    const int materia = PegarIndicativoMateriaProcesso(empresa, processo);
    if (materia != kMateriaTributaria && materia != kMateriaFGTS) return kMsgEventoProcessoMateriaFGTS;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- the master

void TnRuvDMEventoProcesso::DataModuleCreate() {
  TnDMDaEmpresa::DataModuleCreate();
  AddInfoDetalhe({kClasseEventoProcessoDet, kLigacaoMestre, kLigacaoMestre, "", "Evento em Processo Detalhe", true});
  TrocarTiposLeiauteAnterior();
}

// The dictionary's kinds are the current layout's; an older layout has no
// PIS/PASEP kind.
void TnRuvDMEventoProcesso::TrocarTiposLeiauteAnterior() {
  const std::string empresa = ValorSelecao("CodigoEmpresa");
  if (empresa.empty() || TneSocialUtil::ConferirVersaoLeiaute(std::stoi(empresa), kLeiauteComPIS)) return;
  GetDefinicao("TIPOINCIDENCIA").TrocarNomesValores(kTiposIncidenciaLeiauteAnterior);
}

void TnRuvDMEventoProcesso::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  CriarToolButton(ActionsDataSet(), kBotaoDuplicarEventoProcesso, kCaptionDuplicarEventoProcesso,
                  {.onExecute = [this](TnAction&) { AbrirDuplicacao(); }});
  NotificarDetalhe();
}

// The copy of the links to other companies is a process of its own; where it
// is not installed the button does nothing.
void TnRuvDMEventoProcesso::AbrirDuplicacao() {
  if (!nFindClass(kClasseDuplicarEventoProcesso)) return;
  ShowForm(kClasseDuplicarEventoProcesso);
}

void TnRuvDMEventoProcesso::NotificarDetalhe() { TnNotificador::GetInstance()->Notificar(); }

// A detail opened now follows the row shown.
void TnRuvDMEventoProcesso::DepoisCriarDetalhe(TnDMClientDataSet& detalhe, const TnInfoDetalhe& info) {
  TnDMDaEmpresa::DepoisCriarDetalhe(detalhe, info);
  NotificarDetalhe();
}

void TnRuvDMEventoProcesso::nClientDataSetAfterScroll() {
  TnDMDaEmpresa::nClientDataSetAfterScroll();
  if (!nClientDataSet().EmEdicao()) NotificarDetalhe();
}

void TnRuvDMEventoProcesso::nClientDataSetChange(TnField& campo) {
  TnDMDaEmpresa::nClientDataSetChange(campo);
  if (campo.Nome() == "TIPOINCIDENCIA") NotificarDetalhe();
}

void TnRuvDMEventoProcesso::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  if (empresa == 0) return;
  const int tipo = InteiroOuZero(ds.FieldByName("TIPOINCIDENCIA"));
  const int processo = InteiroOuZero(ds.FieldByName("CODIGOPROCESSOJUDADM"));
  if (const std::optional<std::string> aviso = AvisoEventoProcesso(empresa, tipo, processo)) {
    const bool sindical = *aviso == kMsgEventoProcessoSindical;
    nMessageDlg(*aviso, sindical ? TnTipoDialogo::Aviso : TnTipoDialogo::Informacao, {sindical ? "Ok" : "OK"});
  }
}

void TnRuvDMEventoProcesso::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMDaEmpresa::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  TAlteracaoRetificacao::ValidarAlteracaoRetificacaoESocial(nClientDataSet(), delta, "EVENTOPROCESSO", kind);
}

// ---------------------------------------------------------------- the detail

void TnRuvDMEventoProcessoDet::DepoisConfigurar() {
  TnDMDaEmpresa::DepoisConfigurar();
  TnNotificador::GetInstance()->ObserverControl().Attach(this, [this] { ConfigurarColunas(); });
  if (EhHttpExe()) GetDefinicao("INCIDESOCIAL").SetDisplayLabel(kCaptionIncidenciaWeb);
  ConfigurarColunas();
}

// The notifications end with the screen.
void TnRuvDMEventoProcessoDet::DataModuleDestroy() {
  if (TnNotificador::TemInstancia()) TnNotificador::GetInstance()->ObserverControl().Detach(this);
  TnNotificador::ReleaseInstance();
  TnDMDaEmpresa::DataModuleDestroy();
}

void TnRuvDMEventoProcessoDet::nClientDataSetBeforeInsert() {
  TnDMDaEmpresa::nClientDataSetBeforeInsert();
  if (!EhHttpExe()) ConfigurarColunas();
}

int TnRuvDMEventoProcessoDet::TipoIncidenciaDoMestre() const {
  const TnDMClientDataSet* mestre = CurMaster();
  if (!mestre) return 0;
  const TnClientDataSet& ds = mestre->nClientDataSet();
  if (!ds.Active() || (ds.IsEmpty() && !ds.EmEdicao())) return 0;
  const TnField* tipo = ds.FindField("TIPOINCIDENCIA");
  return tipo ? InteiroOuZero(*tipo) : 0;
}

void TnRuvDMEventoProcessoDet::ConfigurarColunas() {
  const int k = TipoIncidenciaDoMestre();
  TnClientDataSet& ds = nClientDataSet();
  for (const char* coluna : kColunasIncidencia) {
    GetDefinicao(coluna).SetEnabled(k < kPrimeiroTipoSindical);
    ChecarConfigurarCampo(ds.FieldByName(coluna));
  }
  TnFieldDefinicao& codigo = GetDefinicao("INCIDESOCIAL");
  const TnIncidenciaSuspensa suspensa = IncidenciaSuspensaDoTipo(k);
  codigo.SetEnabled(k >= kTipoINSSEventoProcesso && k <= kTipoContribuicaoSindical);
  if (!EhHttpExe()) codigo.SetDisplayLabel(std::string(suspensa.caption));
  if (suspensa.valores) codigo.TrocarNomesValores(*suspensa.valores);
  ChecarConfigurarCampo(ds.FieldByName("INCIDESOCIAL"));
}

void TnRuvDMEventoProcessoDet::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  const int empresa = InteiroOuZero(ds.FieldByName("CODIGOEMPRESA"));
  if (InteiroOuZero(ds.FieldByName("TIPOINCIDENCIA")) != kTipoIRRF ||
      !TneSocialUtil::ConferirVersaoLeiaute(empresa, kLeiauteComPIS))
    return;
  const int codigo = InteiroOuZero(ds.FieldByName("INCIDESOCIAL"));
  const bool informar =
      codigo != kIRRFPlanoSaude && std::any_of(std::begin(kCodigosIRRF), std::end(kCodigosIRRF),
                                               [codigo](const TnCodigoIRRF& c) { return c.codigo == codigo; });
  if (informar) nMessageDlg(kMsgEventoProcessoIRRFFuncionario, TnTipoDialogo::Informacao, {"Ok"});
}

}  // namespace corvane

namespace nRuvDMEventoProcesso_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMEventoProcesso>(kFatosEventoProcesso),
                                   fw::Classe<TnRuvDMEventoProcessoDet>(kFatosEventoProcessoDet),
                                   fw::Classe<TnRuvDCEventoProcesso>(kFatosConsultaEventoProcesso),
                                   fw::Classe<TnRuvDCEventoProcessoDet>(kFatosConsultaEventoProcessoDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoProcesso_U
