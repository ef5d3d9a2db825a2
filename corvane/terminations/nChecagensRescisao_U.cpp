#include "nChecagensRescisao_U.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "nAuxiliaresRescisao_U.h"
#include "nServicosRescisao_U.h"
#include "nMensagensRescisao_U.h"
#include "nValidacoesRescisao_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/bookkeeping/nLogProcessosRescisao_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nFolhaForaTavirel_U.h"
#include "platform/payroll/rules/nRegrasChecagemRescisao_U.h"
#include "platform/payroll/rules/nRegrasFerias_U.h"
#include "corvane/registries/histories/contract/nRuvDMFuncLocalOutraEmp_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

constexpr const char* kLogChecagens = "TnRuvDMRescisao.";
void LogPasso(std::string_view passo) { AdicionarLogProcessosRescisao(std::string(kLogChecagens) + std::string(passo)); }

// The eSocial category of a director who is no employee, with FGTS.
constexpr int kCategoriaDiretorComFGTS = 721;
constexpr int kCategoriaDomestico = 104;

// The dismissal reasons (eSocial table 19) by code, as the categories allow them.
constexpr int kMotivoRetiradoNoSimplificado = 30;
// Not for a domestic worker (category 104).
constexpr int kMotivosVedadosAoDomestico[] = {11, 12, 13, 15, 16, 18, 26, 27, 28, 30, 31, 45, 46};
// Only for a domestic worker.
constexpr int kMotivoSoDoDomestico = 34;
// Not for a domestic worker either, the one reason left to every other.
constexpr int kMotivoVedadoAoNaoDomestico = 47;
// From the simplified layout on, only for these categories.
constexpr int kMotivoRestritoNoSimplificado = 38;
constexpr int kCategoriasDoMotivoRestrito[] = {101, 301, 302, 303, 306, 307, 309, 310, 312};
// The reasons of public servants (codes 19 to 25), for categories 301 to 309.
constexpr int kPrimeiroMotivoServidor = 19, kUltimoMotivoServidor = 25;
constexpr int kPrimeiraCategoriaServidor = 301, kUltimaCategoriaServidor = 309;
constexpr int kMotivoReversaoReintegracao = 31;

// The calculation types of a complementary period, and those a
// complementary-differences termination may be calculated in.
constexpr const char* kTiposCalcComplementares = "5,7";
constexpr int kTipoCalcComplementarRescisao = 7, kTipoCalcComplementarDissidio = 9;
// The contract type of the directors without employment.
constexpr int kTipoContrDiretor = 5;

constexpr const char* kTextoMotivoDaCausa =
    "select C.CODIGOMOTIVODESLIG from CAUSADEMISSAO C where C.CODIGOCAUSA = :Causa";
constexpr const char* kTextoTermoMotivo =
    "select M.DATATERMINO from ESOCIALMOTIVODESLIG M where M.CODIGOMOTIVODESLIG = :Motivo";
constexpr const char* kTextoPeriodoCalculo =
    "select P.CODIGOTIPOCALC, P.DATAPGTO from PERIODOCALCULO P where P.CODIGOEMPRESA = :E and P.CODIGOPERCALCULO = :P";
constexpr const char* kTextoVencimento11571 =
    "select V.PERIODOAPURACAOFINAL from IMPOSTOVENCIMENTO V where V.CODIGOIMPOSTO = 115 and V.VARIACAOIMPOSTO = 71 "
    "and V.PERIODOAPURACAOFINAL >= :D";
// The eSocial kind of the contract's type: 0 without employment link.
constexpr const char* kTextoVinculoContrato =
    "select T.VINCULO from FUNCCONTRATO F join TIPOCONTRATO T on T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR where "
    "F.CODIGOEMPRESA = :E and F.CODIGOFUNCCONTR = :C";
constexpr const char* kTextoDissidioUsado =
    "select R.COMPLEMENTAR from RESCISAO R where R.CODIGOEMPRESA = :E and R.CODIGOFUNCCONTR = :C and "
    "R.CODIGOSINDDISSIDIOEMP = :D and R.COMPLEMENTAR < :S";
// A vacation paid in instalments whose one-third was not paid with it, or
// whose one-third instalment is paid after the termination.
constexpr const char* kTextoParcelamentoFeriasAberto =
    "select R.DATAINICIAL from RECIBOFERIAS R join FUNCCONTRATO FC on FC.CODIGOEMPRESA = R.CODIGOEMPRESA and "
    "FC.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR where R.CODIGOEMPRESA = :E and R.CODIGOFUNCCONTR = :C and "
    "R.TIPORECIBO in (1, 2) and FC.CODIGOTIPOCONTR <> :TipoDiretor and R.DIASFERIAS + R.DIASABONO > 0 and exists "
    "(select 1 from FERIASEVENTO FE where FE.CODIGOEMPRESA = R.CODIGOEMPRESA and FE.CODIGOFUNCCONTR = "
    "R.CODIGOFUNCCONTR and FE.DATAINICIAL = R.DATAINICIAL and FE.DATAINICIALFERIAS = R.DATAINICIALFERIAS and "
    "FE.SEQRECIBOFERIAS = R.SEQRECIBOFERIAS) and (not exists (select 1 from FERIASEVENTO X join EVENTO EX on "
    "EX.CODIGOEVENTO = X.CODIGOEVENTO where X.CODIGOEMPRESA = R.CODIGOEMPRESA and X.CODIGOFUNCCONTR = "
    "R.CODIGOFUNCCONTR and X.DATAINICIAL = R.DATAINICIAL and X.DATAINICIALFERIAS = R.DATAINICIALFERIAS and "
    "EX.CODIGOESTRUT in (:Terco, :TercoAbono)) or exists (select 1 from RECIBOFERIAS L join FERIASEVENTO Y on "
    "Y.CODIGOEMPRESA = L.CODIGOEMPRESA and Y.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR and Y.DATAINICIAL = L.DATAINICIAL "
    "and Y.DATAINICIALFERIAS = L.DATAINICIALFERIAS and Y.SEQRECIBOFERIAS = L.SEQRECIBOFERIAS join EVENTO EY on "
    "EY.CODIGOEVENTO = Y.CODIGOEVENTO where L.CODIGOEMPRESA = R.CODIGOEMPRESA and L.CODIGOFUNCCONTR = "
    "R.CODIGOFUNCCONTR and L.DATAINICIAL = R.DATAINICIAL and L.DATAINICIALFERIAS = R.DATAINICIALFERIAS and "
    "L.SEQRECIBOFERIAS > R.SEQRECIBOFERIAS and L.DATAPGTO > :DataPgtoResc and EY.CODIGOESTRUT in (:Terco, "
    ":TercoAbono)))";

bool MesmoMes(TnData a, TnData b) { return a.Ano() == b.Ano() && a.Mes() == b.Mes(); }

template <class Lista>
bool Contem(const Lista& lista, int valor) {
  return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

}  // namespace

// ---------------------------------------------------------------- the order of the checks

void TnChecagensRescisao::ExecutarValidacoesRescisao() {
  const int empresa = modulo_.Int("CODIGOEMPRESA"), contrato = modulo_.Int("CODIGOFUNCCONTR");
  if (modulo_.Texto("QUARENTENAREMUNERADA") == "1" && !modulo_.Nulo("DATAQUARENTENA") && modulo_.Data("DATARESC") > modulo_.Data("DATAQUARENTENA"))
    throw EnField("DATAQUARENTENA", kMsgQuarentenaAntesRescisao);
  if (modulo_.Nulo("MOTIVODESLIGAMENTODIRETOR") && payroll::PegarCategoriaeSocialFunc(empresa, contrato) == kCategoriaDiretorComFGTS)
    throw EnField("MOTIVODESLIGAMENTODIRETOR", kMsgMotivoDesligamentoDiretor);
  if (modulo_.EhReintegracao()) return;

  if (modulo_.FFormChamador == kFormSimulaRescisao) {
    if (jaExecutouSimulacao_) return;
    jaExecutouSimulacao_ = true;
    ValidarExistenciaAfastamentoParaDATARESC();
    ValidarExistenciaDissidioColetivo();
    if (!modulo_.Cloud() && !EhCloud() && !modulo_.FAvisos.empty()) {
      std::string lista;
      for (const std::string& aviso : modulo_.FAvisos) lista += (lista.empty() ? "" : "\r\n") + aviso;
      Informar(lista, true);
    }
    return;
  }

  ValidarExistenciaAfastamentoParaDATARESC();
  ValidarExistenciaDissidioColetivo();
  modulo_.Auxiliares().AdicionarFuncionariosOrigem("", false);
  LogPasso("FRegravandoRescisaoAntesCalculo");
  if (modulo_.FRegravandoRescisaoAntesCalculo) return;

  if (modulo_.FCodigoSind > 0 && modulo_.Editando() && !EmModoTeste() && modulo_.Int("AVISOPREVIO") == payroll::kAvisoTrabalhadoParcial &&
      modulo_.Int("DIASAVISOTRAB") != InteiroOuZero(modulo_.ValorSindicato("DIASAVISOTRAB")))
    Questionar(kPerguntaDiasAvisoTrabSindicato, "DIASAVISOTRAB");
  if (modulo_.Coletivo() == TnTipoColetivo::tnIndividual && !modulo_.Importacao() && PodeQuestionar() && !EmModoTeste() &&
      modulo_.Servicos().TemDissidioNoMesDaRescisao())
    Questionar(kPerguntaDissidioSemFGTS, "SALDOFGTS");

  ValidarObservacao();
  LogPasso("ValidarObservacao");
  ValidarMotivoDesligamentoeSocial();
  modulo_.TnRuvDmRescisaoBase::ValidarDado();
  ValidarFolhaForaTavirel();
  ValidarDataPagamentoPorTipo();
  LogPasso("inherited");
  ValidarSequencias();
  ValidarPodeCalcular();
  LogPasso("tntrComplementarDiferencaRescisao");
  ValidarTipoPeriodoComplementar();
  ValidarTipoESequencia();
  MostrarLembretes();
  LogPasso("ValidarNumeroProcessoTrabalhista");
  ValidarNumeroProcessoTrabalhista();
  ValidarNumeroCertidaoObito();
  ValidarPeriodoApuracao();
  ValidarCompetenciaPeriodoComplementar();
  ValidarPeriodoComplementarPosterior();
  LogPasso("ValidarReciboFeriasSuperior");
  ValidarReciboFeriasSuperior();
  ValidarParcelamentoFerias(true);
  ValidarDissidioJaUtilizado();
  ValidarRemuneracaoAposDesligamento();
  ValidarVencimentosImposto11571();
}

// ---------------------------------------------------------------- how the checks ask

// The host's test mode only: the command line and the web client run with
// it off, so every question reaches them.
bool TnChecagensRescisao::EmModoTeste() const { return modulo_.ModoTeste() || fw::ModoTeste(); }

bool TnChecagensRescisao::PodeQuestionar() const {
  return modulo_.Cloud() || EhCloud() || modulo_.Interativo() || InterlocutorDe(modulo_.Contexto()) != nullptr;
}

void TnChecagensRescisao::Questionar(const std::string& texto, const char* campo) {
  if (EmModoTeste()) return;
  if (nMessageDlg(texto, PegarTipoDialogTypeWarning(false), {"Sim", "Não"}) != 0) AbortarRotina(texto, campo);
}

// One "OK": shown to whoever drives the save, logged when nobody does.
void TnChecagensRescisao::Informar(const std::string& texto, bool lista) {
  if (ITnInterlocutor* interlocutor = InterlocutorDe(modulo_.Contexto())) {
    interlocutor->Mostrar(texto, PegarTipoDialogTypeWarning(lista));
    return;
  }
  nShowMessage(texto);
}

std::vector<std::pair<int, TnLinhaCloneRescisao>> TnChecagensRescisao::SequenciasDoContrato() {
  std::vector<std::pair<int, TnLinhaCloneRescisao>> linhas;
  const int empresa = modulo_.Int("CODIGOEMPRESA"), contrato = modulo_.Int("CODIGOFUNCCONTR");
  // A contract's sequences have no gaps: a deletion takes the highest
  // first and an insertion the next free one.
  for (int seq = 1; modulo_.FindKeyClone(empresa, contrato, seq); ++seq)
    if (const TnLinhaCloneRescisao* linha = modulo_.LinhaClone(empresa, contrato, seq)) linhas.emplace_back(seq, *linha);
  return linhas;
}

// ---------------------------------------------------------------- the notice

bool TnChecagensRescisao::TemEstabilidadeNaCausa() {
  modulo_.ConfiguraFuncionario();
  return modulo_.FlagCausaPeloTempo("ESTABILRESC", "ESTABILRESC2").value_or(false);
}

bool TnChecagensRescisao::EhModuloRescisao() const {
  const std::string nome = EmMaiusculas(modulo_.Cloud() || EhCloud() ? modulo_.NomeClasse() : modulo_.Nome());
  for (const char* modulo : {"nRuvDMRescisao", "nRuvDPRescisaoColetivaSimul", "NRUVDMRESCISAOCOMPLDISSIDIOWizardAreaTrabalho"})
    if (nome.find(EmMaiusculas(modulo)) != std::string::npos) return true;
  return false;
}

// The contracts the two notice checks look at (","-separated): none unless
// the screen terminates one worker whose notice is worked and whose cause
// gives stability or is an agreement.
std::string TnChecagensRescisao::ContratosDoAvisoComEstabilidade() {
  if (modulo_.Coletivo() != TnTipoColetivo::tnIndividual || !payroll::VerificarAvisoPrevioTrabalhado(modulo_.Int("AVISOPREVIO")) ||
      !(TemEstabilidadeNaCausa() || BuscarCausaAcordo(modulo_.Int("CODIGOCAUSA"))))
    return {};
  std::string contratos = modulo_.Auxiliares().PegarFiltroFuncionarios();
  std::replace(contratos.begin(), contratos.end(), ';', ',');
  return contratos;
}

// A worked notice of a dismissal with stability, or by agreement, that
// falls inside a stability period of the contract.
void TnChecagensRescisao::ValidarExistenciaAfastamentoParaDATARESC() {
  const std::string contratos = ContratosDoAvisoComEstabilidade();
  if (contratos.empty()) return;
  const TnData aviso = modulo_.Data("DATAAVPREVIO");
  if (!payroll::VerificarDataExistenteEmAfastamento(modulo_.Int("CODIGOEMPRESA"), contratos, aviso,
                                                   aviso.EhZero() ? aviso : aviso.SomarDias(modulo_.Int("DIASAVISOTRAB"))))
    return;
  if (modulo_.FSimulado == 0 && EhModuloRescisao())
    Questionar(kPerguntaAvisoEmEstabilidade, "DATAAVPREVIO");
  else if (modulo_.Nome() == kInstanciaRescisaoSimulKIV)
    modulo_.FAvisos.emplace_back(kInfoAvisoEmEstabilidade);
}

// The 30 days before the union's base date (Lei 7.238/1984 art. 9).
void TnChecagensRescisao::ValidarExistenciaDissidioColetivo() {
  const std::string contratos = ContratosDoAvisoComEstabilidade();
  if (contratos.empty()) return;
  if (!payroll::VerificarDataExistenteDissidioColetivo(modulo_.Int("CODIGOEMPRESA"), modulo_.Data("DATAAVPREVIO"), modulo_.Data("DATARESC"),
                                                     modulo_.Int("AVISOPREVIO"), modulo_.Int("DIASAVINDEN"), modulo_.Int("DIASAVISOTRAB"),
                                                     contratos))
    return;
  const bool pergunta = (modulo_.FSimulado == 0 && EhModuloRescisao()) ||
                        ((modulo_.FSimulado == 0 || modulo_.FSimulado == 1 || modulo_.FSimulado == 5) && modulo_.Int("COMPLEMENTAR") == 1);
  if (pergunta) {
    if (!modulo_.Importacao()) Questionar(kPerguntaTrintidioDataBase, "DATARESC");
  } else if (modulo_.Nome() == kInstanciaRescisaoSimulKIV) {
    modulo_.FAvisos.emplace_back(kInfoTrintidioDataBase);
  }
}

// ---------------------------------------------------------------- type, reason and payment

void TnChecagensRescisao::ValidarObservacao() {
  const std::string observacao = modulo_.Nulo("OBSERVACAO") ? std::string() : modulo_.Texto("OBSERVACAO");
  if (modulo_.Servicos().EhComplementarOutrasVerbas() && ApararEspacos(observacao).empty())
    throw EnField("OBSERVACAO", kMsgObservacaoOutrasVerbas);
}

// The cause's eSocial reason against the worker's category, by the codes of
// the eSocial tables (reasons: table 19; categories: table 1).
void TnChecagensRescisao::ValidarMotivoDesligamentoeSocial() {
  const int categoria = payroll::PegarCategoriaeSocialFunc(modulo_.Int("CODIGOEMPRESA"), modulo_.Int("CODIGOFUNCCONTR"));
  auto causa = ExecutarSQL(kTextoMotivoDaCausa, {{"Causa", modulo_.Int("CODIGOCAUSA")}});
  const int motivo = causa->IsEmpty() ? 0 : InteiroOuZero(causa->Fields(0).Valor());
  if (motivo == 0) CancelarOperacao(kMsgMotivoDesligamentoSemInformacao);
  const TnData resc = modulo_.Data("DATARESC");
  const bool simplificado = !resc.EhZero() && resc >= payroll::DataAmbienteProducaoSimplificado();
  const bool domestico = categoria == kCategoriaDomestico;
  if (motivo == kMotivoRetiradoNoSimplificado && simplificado && domestico)
    CancelarOperacao(kMsgMotivoDesligamentoForaVigencia);
  if ((domestico && Contem(kMotivosVedadosAoDomestico, motivo)) || (!domestico && motivo == kMotivoVedadoAoNaoDomestico))
    CancelarOperacao(kMsgCategoriaIncompativelMotivo);
  if (motivo == kMotivoSoDoDomestico && !domestico) CancelarOperacao(kMsgCategoriaIncompativelMotivo);
  if (motivo == kMotivoRestritoNoSimplificado && simplificado && !Contem(kCategoriasDoMotivoRestrito, categoria))
    CancelarOperacao(kMsgCategoriaIncompativelMotivo);
  if (motivo >= kPrimeiroMotivoServidor && motivo <= kUltimoMotivoServidor &&
      (categoria < kPrimeiraCategoriaServidor || categoria > kUltimaCategoriaServidor))
    CancelarOperacao(kMsgCategoriaIncompativelMotivoAvulso);
  if (motivo == kMotivoReversaoReintegracao) {
    auto termo = ExecutarSQL(kTextoTermoMotivo, {{"Motivo", motivo}});
    // An open validity counts as ending tomorrow.
    const TnData fim = termo->IsEmpty() ? TnData() : DataOuVazia(termo->Fields(0).Valor());
    const TnDataHora termino(fim.EhZero() ? TnData::Hoje().SomarDias(1) : fim);
    if (termino <= TnDataHora::Agora()) throw EnField("CODIGOCAUSA", kMsgMotivoReversaoReintegracao);
  }
}

void TnChecagensRescisao::ValidarFolhaForaTavirel() {
  if (modulo_.Editando() && GetFilialCfgEventoForaTavirel(modulo_.Int("CODIGOEMPRESA"), modulo_.Int("CODIGOFUNCCONTR"), modulo_.Data("DATARESC")))
    CancelarOperacao(kMsgFolhaForaTavirel);
}

void TnChecagensRescisao::ValidarDataPagamentoPorTipo() {
  if (modulo_.Coletivo() == TnTipoColetivo::tnColetivoIndividual || EmModoTeste()) return;
  const int tipo = modulo_.Int("TIPORESCISAO");
  const TnData resc = modulo_.Data("DATARESC"), pagamento = modulo_.Data("DATAPGTORESC");
  if (tipo == 2 && !MesmoMes(pagamento, resc)) CancelarOperacao(kMsgPagamentoForaMesRescisao);
  if ((tipo == 3 || tipo == 4) && MesmoMes(pagamento, resc)) CancelarOperacao(kMsgPagamentoNoMesRescisao);
  if ((tipo == 3 || tipo == 5) && modulo_.Int("CODIGOPERCALCULO") > 0) {
    auto periodo = ExecutarSQL(kTextoPeriodoCalculo, {{"E", modulo_.Int("CODIGOEMPRESA")}, {"P", modulo_.Int("CODIGOPERCALCULO")}});
    const TnData pgtoPeriodo = periodo->IsEmpty() ? TnData() : DataOuVazia(periodo->FieldByName("DATAPGTO").Valor());
    if (!MesmoMes(pagamento, pgtoPeriodo)) throw EnField("DATAPGTORESC", kMsgPagamentoForaCompetPeriodo);
  }
}

void TnChecagensRescisao::ValidarSequencias() {
  if (modulo_.Coletivo() != TnTipoColetivo::tnIndividual || EmModoTeste()) return;
  const int empresa = modulo_.Int("CODIGOEMPRESA"), contrato = modulo_.Int("CODIGOFUNCCONTR"), seq = modulo_.Int("COMPLEMENTAR");
  // The sequences as the database holds them now: another save, or a
  // deletion on this same screen, may have changed them since the clone
  // was read (while a row is typed the clone reads each key afresh).
  modulo_.CarregarCloneCurRescisao();
  if (modulo_.Inserindo() && modulo_.FindKeyClone(empresa, contrato, 1) && modulo_.Int("TIPORESCISAO") == 1)
    throw EnField("TIPORESCISAO", kMsgJaExisteRescisaoNormal);
  if (modulo_.FindKeyClone(empresa, contrato, seq + 1)) CancelarOperacao(kMsgComplementarPosterior);
  const TnData pagamento = modulo_.Data("DATAPGTORESC");
  for (const auto& [outra, linha] : SequenciasDoContrato())
    if (outra != seq && linha.dataPgtoResc > pagamento) throw EnField("TIPORESCISAO", kMsgComplementarPagaDepois);
  if (modulo_.Servicos().ExisteComplementarComissaoNoMes()) throw EnField("TIPORESCISAO", kMsgComplementarComissaoNoMes);
}

// Whether the calculation may run for the termination's month: the engine
// is asked within its bounded wait for another run's lock; a lock still
// held refuses the save with the engine's message. The check only asks:
// the locks it took are given back at once.
void TnChecagensRescisao::ValidarPodeCalcular() {
  if (modulo_.Nulo("DATARESC") || modulo_.Coletivo() != TnTipoColetivo::tnIndividual || modulo_.Importacao()) return;
  const int tipo = modulo_.Int("TIPORESCISAO");
  const char* campo = tipo == 1 ? "DATARESC" : "DATAPGTORESC";
  TnData referencia = modulo_.Data(campo);
  if (modulo_.nClientDataSet().State() == TnDataSetState::dsEdit) {
    const TnData anterior = DataOuVazia(modulo_.F(campo).OldValue());
    if (!anterior.EhZero() && anterior < referencia) referencia = anterior;
  }
  const int empresa = modulo_.Int("CODIGOEMPRESA");
  modulo_.FDadosRescisao.Configurar(empresa, modulo_.Int("CODIGOFUNCCONTR"), modulo_.Int("AVISOPREVIO"), modulo_.Int("CODIGOPERCALCULO"), tipo,
                            referencia, false);
  payroll::TCalculoFolha* calculo = modulo_.FDadosRescisao.CalculoNormal();
  if (!calculo) return;
  struct TnLiberar {
    payroll::TCalculoFolha& calculo;
    ~TnLiberar() { calculo.LiberarEmpresas(); }
  } liberar{*calculo};
  calculo->AguardarPodeCalcular(std::to_string(empresa));
}

void TnChecagensRescisao::ValidarTipoPeriodoComplementar() {
  if (modulo_.Int("TIPORESCISAO") != 3) return;
  auto periodo = ExecutarSQL(kTextoPeriodoCalculo, {{"E", modulo_.Int("CODIGOEMPRESA")}, {"P", modulo_.Int("CODIGOPERCALCULO")}});
  const int tipoCalc = periodo->IsEmpty() ? 0 : InteiroOuZero(periodo->FieldByName("CODIGOTIPOCALC").Valor());
  if (tipoCalc != kTipoCalcComplementarRescisao && tipoCalc != kTipoCalcComplementarDissidio)
    throw EnField("CODIGOPERCALCULO", kMsgTipoPeriodoComplementar);
}

void TnChecagensRescisao::ValidarTipoESequencia() {
  const int seq = modulo_.Int("COMPLEMENTAR"), tipo = modulo_.Int("TIPORESCISAO");
  if (seq == 1 && tipo != 1) throw EnField("TIPORESCISAO", kMsgSequenciaComplementar);
  if (seq != 1 && tipo == 1) throw EnField("TIPORESCISAO", kMsgSequenciaNormal);
}

void TnChecagensRescisao::MostrarLembretes() {
  if (modulo_.Coletivo() != TnTipoColetivo::tnIndividual || modulo_.Importacao() || !PodeQuestionar() || EmModoTeste()) return;
  const int tipo = modulo_.Int("TIPORESCISAO");
  std::string linhas;
  const bool cloud = modulo_.Cloud() || EhCloud();
  if (cloud ? tipo == 1 : modulo_.EstadoCampo("DATAHOMOLOGRESC").enabled) linhas += kLembreteHomologacao;
  if (tipo == 2 || tipo == 3 || tipo == 5) linhas += kLembreteSaldoFGTSComplementar;
  if (!linhas.empty()) Informar(std::string(kMsgVerificarInformacoes) + linhas, true);
}

void TnChecagensRescisao::ValidarNumeroProcessoTrabalhista() {
  const std::string texto = modulo_.Nulo("NUMPROCTRAB") ? std::string() : modulo_.Texto("NUMPROCTRAB");
  const std::string_view numero = ApararEspacos(texto);
  if (!numero.empty() && numero.size() < 20) throw EnField("NUMPROCTRAB", kMsgNumeroProcessoTrabalhista);
}

void TnChecagensRescisao::ValidarNumeroCertidaoObito() {
  const std::string numero = modulo_.Nulo("NUMCERTOBITO") ? std::string() : modulo_.Texto("NUMCERTOBITO");
  if (!numero.empty() && numero.size() != 32) throw EnField("NUMCERTOBITO", kMsgNumeroCertidaoObito);
}

// The month the termination's events go to eSocial in: the termination's,
// or the payment's for a complementary termination of other items or of a
// collective agreement paid in another month.
void TnChecagensRescisao::ValidarPeriodoApuracao() {
  if (modulo_.Int("TIPORESCISAO") == 2) return;
  const bool mesDaRescisao = modulo_.Servicos().PagamentoNoMesDaRescisao() || (!modulo_.Servicos().EhComplementarOutrasVerbas() && !modulo_.Servicos().EhComplementarDissidio());
  const TnData data = mesDaRescisao ? modulo_.Data("DATARESC") : modulo_.Data("DATAPGTORESC");
  if (data.EhZero()) return;
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(modulo_.Contexto().Conexao(), modulo_.Int("CODIGOEMPRESA"), data.InicioDoMes(), kIndApuracaoMensal,
                                TnPeriodoFechado::Recusar);
}

void TnChecagensRescisao::ValidarCompetenciaPeriodoComplementar() {
  const int tipo = modulo_.Int("TIPORESCISAO");
  if ((tipo != 3 && tipo != 5) || modulo_.Int("CODIGOPERCALCULO") < 1) return;
  const TnData compet = payroll::PegarCompetPeriodoCalculo(modulo_.Int("CODIGOEMPRESA"), modulo_.Int("CODIGOPERCALCULO"));
  if (!MesmoMes(compet, modulo_.Data("DATARESC"))) throw EnField("CODIGOPERCALCULO", kMsgCompetPeriodoComplementar);
}

void TnChecagensRescisao::ValidarPeriodoComplementarPosterior() {
  if (modulo_.Nulo("DATAPGTORESC")) return;
  const std::string texto =
      "select F.CODIGOPERCALCULO from FUNCPERCALCULO F join PERIODOCALCULO P on P.CODIGOEMPRESA = F.CODIGOEMPRESA "
      "and P.CODIGOPERCALCULO = F.CODIGOPERCALCULO where F.CODIGOEMPRESA = :E and F.CODIGOFUNCCONTR = :C" +
      FilterInterval("P.CODIGOTIPOCALC", kTiposCalcComplementares) + " and F.DATAPGTOFOLHA > :D";
  if (!ExecutarSQL(texto, {{"E", modulo_.Int("CODIGOEMPRESA")}, {"C", modulo_.Int("CODIGOFUNCCONTR")}, {"D", modulo_.Data("DATAPGTORESC")}})
           ->IsEmpty())
    throw EnField("CODIGOPERCALCULO", kMsgPeriodoComplementarPosterior);
}

// ---------------------------------------------------------------- vacations, agreement and remuneration

void TnChecagensRescisao::ValidarReciboFeriasSuperior() {
  if (modulo_.Importacao() || !PodeQuestionar() || !modulo_.Servicos().ExisteReciboAposAviso()) return;
  Questionar(kPerguntaReciboFeriasSuperior, "CODIGOFUNCCONTR");
}

// A vacation in instalments not all calculated, or paid after the
// termination, keeps the termination from being calculated.
void TnChecagensRescisao::ValidarParcelamentoFerias(bool AAbortar) {
  if (!PodeQuestionar() || modulo_.FSimulacaoRescisao == 5 || modulo_.Nulo("CODIGOFUNCCONTR")) return;
  const bool aberto = !ExecutarSQL(kTextoParcelamentoFeriasAberto, {{"E", modulo_.Int("CODIGOEMPRESA")},
                                                                     {"C", modulo_.Int("CODIGOFUNCCONTR")},
                                                                     {"TipoDiretor", kTipoContrDiretor},
                                                                     {"Terco", std::string(payroll::kEstruturaUmTercoFerias)},
                                                                     {"TercoAbono", std::string(payroll::kEstruturaUmTercoAbono)},
                                                                     {"DataPgtoResc", modulo_.Data("DATAPGTORESC")}})
                           ->IsEmpty();
  if (!aberto) return;
  const bool web = EhWebOrHttp() || modulo_.Web();
  if (!web) Informar(kMsgParcelamentoFeriasAberto, false);
  if (!AAbortar) return;
  if (web) throw EnField("CODIGOFUNCCONTR", kMsgParcelamentoFeriasAberto);
  AbortarRotina(kMsgParcelamentoFeriasAberto, "CODIGOFUNCCONTR");
}

void TnChecagensRescisao::ValidarDissidioJaUtilizado() {
  if (!modulo_.nClientDataSet().FindField("CODIGOSINDDISSIDIOEMP") || modulo_.Int("CODIGOSINDDISSIDIOEMP") <= 0) return;
  if (!ExecutarSQL(kTextoDissidioUsado, {{"E", modulo_.Int("CODIGOEMPRESA")},
                                         {"C", modulo_.Int("CODIGOFUNCCONTR")},
                                         {"D", modulo_.Int("CODIGOSINDDISSIDIOEMP")},
                                         {"S", modulo_.Int("COMPLEMENTAR")}})
           ->IsEmpty())
    throw EnField("CODIGOSINDDISSIDIOEMP", kMsgDissidioJaUtilizado);
}

// A worker without employment link (TSVE: TIPOCONTRATO.VINCULO 0) has no
// remuneration after dismissal of kind 3.
void TnChecagensRescisao::ValidarRemuneracaoAposDesligamento() {
  if (modulo_.Int("REMUNAPOSDESLIG") != 3) return;
  auto tipo = ExecutarSQL(kTextoVinculoContrato, {{"E", modulo_.Int("CODIGOEMPRESA")}, {"C", modulo_.Int("CODIGOFUNCCONTR")}});
  const TnValor vinculo = tipo->IsEmpty() ? TnValor() : tipo->Fields(0).Valor();
  if (!vinculo.EhNulo() && vinculo.ComoInt64() == 0) CancelarOperacao(kMsgRemuneracaoAposDesligamentoTSVE);
}

// The web build collects the termination's FGTS by the due dates of tax
// 115, variation 71: the month before the termination's must have them.
void TnChecagensRescisao::ValidarVencimentosImposto11571() {
  if ((!modulo_.Cloud() && !EhCloud()) || modulo_.Nulo("DATARESC")) return;
  if (ExecutarSQL(kTextoVencimento11571, {{"D", modulo_.Data("DATARESC").InicioDoMes().SomarDias(-1)}})->IsEmpty())
    CancelarOperacao(kMsgVencimentosImposto11571);
}

}  // namespace corvane
