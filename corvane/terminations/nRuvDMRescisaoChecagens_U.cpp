// The termination's own checks before a save, around the shared checks of
// the base: quarantine and director first, the notice against stability
// periods and the union's base date, then type, payment date and sequence,
// the calculation's availability, the eSocial reason and period, vacation
// receipts and the agreement used. Each refusal names its field; a question
// answered "Não" gives the save up.
#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "nMensagensRescisao_U.h"
#include "nRuvDMRescisao_U.h"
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

void TnRuvDMRescisao::ValidarDado() {
  LogPasso("ValidarDado");
  try {
    ExecutarValidacoesRescisao();
  } catch (const std::exception& e) {
    GravarLogProcessosRescisao("ValidarDado.Exception", e.what(), {}, true);
  }
}

void TnRuvDMRescisao::ExecutarValidacoesRescisao() {
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR");
  if (Texto("QUARENTENAREMUNERADA") == "1" && !Nulo("DATAQUARENTENA") && Data("DATARESC") > Data("DATAQUARENTENA"))
    throw EnField("DATAQUARENTENA", kMsgQuarentenaAntesRescisao);
  if (Nulo("MOTIVODESLIGAMENTODIRETOR") && folha::PegarCategoriaeSocialFunc(empresa, contrato) == kCategoriaDiretorComFGTS)
    throw EnField("MOTIVODESLIGAMENTODIRETOR", kMsgMotivoDesligamentoDiretor);
  if (FEhReintegracao) return;

  if (FFormChamador == kFormSimulaRescisao) {
    if (FJaExecutouSimulacao) return;
    FJaExecutouSimulacao = true;
    ValidarExistenciaAfastamentoParaDATARESC();
    ValidarExistenciaDissidioColetivo();
    if (!Cloud() && !EhCloud() && !FAvisos.empty()) {
      std::string lista;
      for (const std::string& aviso : FAvisos) lista += (lista.empty() ? "" : "\r\n") + aviso;
      Informar(lista, true);
    }
    return;
  }

  ValidarExistenciaAfastamentoParaDATARESC();
  ValidarExistenciaDissidioColetivo();
  AdicionarFuncionariosOrigem("", false);
  LogPasso("FRegravandoRescisaoAntesCalculo");
  if (FRegravandoRescisaoAntesCalculo) return;

  if (FCodigoSind > 0 && Editando() && !EmModoTeste() && Int("AVISOPREVIO") == folha::kAvisoTrabalhadoParcial &&
      Int("DIASAVISOTRAB") != InteiroOuZero(ValorSindicato("DIASAVISOTRAB")))
    Questionar(kPerguntaDiasAvisoTrabSindicato, "DIASAVISOTRAB");
  if (FColetivo == TnTipoColetivo::tnIndividual && !Importacao() && PodeQuestionar() && !EmModoTeste() &&
      TemDissidioNoMesDaRescisao())
    Questionar(kPerguntaDissidioSemFGTS, "SALDOFGTS");

  ValidarObservacao();
  LogPasso("ValidarObservacao");
  ValidarMotivoDesligamentoeSocial();
  TnRuvDmRescisaoBase::ValidarDado();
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
bool TnRuvDMRescisao::EmModoTeste() const { return ModoTeste() || fw::ModoTeste(); }

bool TnRuvDMRescisao::PodeQuestionar() const {
  return Cloud() || EhCloud() || Interativo() || InterlocutorDe(Contexto()) != nullptr;
}

void TnRuvDMRescisao::Questionar(const std::string& texto, const char* campo) {
  if (EmModoTeste()) return;
  if (nMessageDlg(texto, PegarTipoDialogTypeWarning(false), {"Sim", "Não"}) != 0) AbortarRotina(texto, campo);
}

// One "OK": shown to whoever drives the save, logged when nobody does.
void TnRuvDMRescisao::Informar(const std::string& texto, bool lista) {
  if (ITnInterlocutor* interlocutor = InterlocutorDe(Contexto())) {
    interlocutor->Mostrar(texto, PegarTipoDialogTypeWarning(lista));
    return;
  }
  nShowMessage(texto);
}

std::vector<std::pair<int, TnLinhaCloneRescisao>> TnRuvDMRescisao::SequenciasDoContrato() {
  std::vector<std::pair<int, TnLinhaCloneRescisao>> linhas;
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR");
  // A contract's sequences have no gaps: a deletion takes the highest
  // first and an insertion the next free one.
  for (int seq = 1; FindKeyClone(empresa, contrato, seq); ++seq)
    if (const TnLinhaCloneRescisao* linha = LinhaClone(empresa, contrato, seq)) linhas.emplace_back(seq, *linha);
  return linhas;
}

// ---------------------------------------------------------------- the notice

bool TnRuvDMRescisao::TemEstabilidadeNaCausa() {
  ConfiguraFuncionario();
  return FlagCausaPeloTempo("ESTABILRESC", "ESTABILRESC2").value_or(false);
}

bool TnRuvDMRescisao::EhModuloRescisao() const {
  const std::string nome = EmMaiusculas(Cloud() || EhCloud() ? NomeClasse() : Nome());
  for (const char* modulo : {"nRuvDMRescisao", "nRuvDPRescisaoColetivaSimul", "NRUVDMRESCISAOCOMPLDISSIDIOWizardAreaTrabalho"})
    if (nome.find(EmMaiusculas(modulo)) != std::string::npos) return true;
  return false;
}

// The contracts the two notice checks look at (","-separated): none unless
// the screen terminates one worker whose notice is worked and whose cause
// gives stability or is an agreement.
std::string TnRuvDMRescisao::ContratosDoAvisoComEstabilidade() {
  if (FColetivo != TnTipoColetivo::tnIndividual || !folha::VerificarAvisoPrevioTrabalhado(Int("AVISOPREVIO")) ||
      !(TemEstabilidadeNaCausa() || BuscarCausaAcordo(Int("CODIGOCAUSA"))))
    return {};
  std::string contratos = PegarFiltroFuncionarios();
  std::replace(contratos.begin(), contratos.end(), ';', ',');
  return contratos;
}

// A worked notice of a dismissal with stability, or by agreement, that
// falls inside a stability period of the contract.
void TnRuvDMRescisao::ValidarExistenciaAfastamentoParaDATARESC() {
  const std::string contratos = ContratosDoAvisoComEstabilidade();
  if (contratos.empty()) return;
  const TnData aviso = Data("DATAAVPREVIO");
  if (!folha::VerificarDataExistenteEmAfastamento(Int("CODIGOEMPRESA"), contratos, aviso,
                                                   aviso.EhZero() ? aviso : aviso.SomarDias(Int("DIASAVISOTRAB"))))
    return;
  if (FSimulado == 0 && EhModuloRescisao())
    Questionar(kPerguntaAvisoEmEstabilidade, "DATAAVPREVIO");
  else if (Nome() == kInstanciaRescisaoSimulKIV)
    FAvisos.emplace_back(kInfoAvisoEmEstabilidade);
}

// The 30 days before the union's base date (Lei 7.238/1984 art. 9).
void TnRuvDMRescisao::ValidarExistenciaDissidioColetivo() {
  const std::string contratos = ContratosDoAvisoComEstabilidade();
  if (contratos.empty()) return;
  if (!folha::VerificarDataExistenteDissidioColetivo(Int("CODIGOEMPRESA"), Data("DATAAVPREVIO"), Data("DATARESC"),
                                                     Int("AVISOPREVIO"), Int("DIASAVINDEN"), Int("DIASAVISOTRAB"),
                                                     contratos))
    return;
  const bool pergunta = (FSimulado == 0 && EhModuloRescisao()) ||
                        ((FSimulado == 0 || FSimulado == 1 || FSimulado == 5) && Int("COMPLEMENTAR") == 1);
  if (pergunta) {
    if (!Importacao()) Questionar(kPerguntaTrintidioDataBase, "DATARESC");
  } else if (Nome() == kInstanciaRescisaoSimulKIV) {
    FAvisos.emplace_back(kInfoTrintidioDataBase);
  }
}

// ---------------------------------------------------------------- type, reason and payment

void TnRuvDMRescisao::ValidarObservacao() {
  const std::string observacao = Nulo("OBSERVACAO") ? std::string() : Texto("OBSERVACAO");
  if (EhComplementarOutrasVerbas() && ApararEspacos(observacao).empty())
    throw EnField("OBSERVACAO", kMsgObservacaoOutrasVerbas);
}

// The cause's eSocial reason against the worker's category, by the codes of
// the eSocial tables (reasons: table 19; categories: table 1).
void TnRuvDMRescisao::ValidarMotivoDesligamentoeSocial() {
  const int categoria = folha::PegarCategoriaeSocialFunc(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"));
  auto causa = ExecutarSQL(kTextoMotivoDaCausa, {{"Causa", Int("CODIGOCAUSA")}});
  const int motivo = causa->IsEmpty() ? 0 : InteiroOuZero(causa->Fields(0).Valor());
  if (motivo == 0) CancelarOperacao(kMsgMotivoDesligamentoSemInformacao);
  const TnData resc = Data("DATARESC");
  const bool simplificado = !resc.EhZero() && resc >= folha::DataAmbienteProducaoSimplificado();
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

void TnRuvDMRescisao::ValidarFolhaForaTavirel() {
  if (Editando() && GetFilialCfgEventoForaTavirel(Int("CODIGOEMPRESA"), Int("CODIGOFUNCCONTR"), Data("DATARESC")))
    CancelarOperacao(kMsgFolhaForaTavirel);
}

void TnRuvDMRescisao::ValidarDataPagamentoPorTipo() {
  if (FColetivo == TnTipoColetivo::tnColetivoIndividual || EmModoTeste()) return;
  const int tipo = Int("TIPORESCISAO");
  const TnData resc = Data("DATARESC"), pagamento = Data("DATAPGTORESC");
  if (tipo == 2 && !MesmoMes(pagamento, resc)) CancelarOperacao(kMsgPagamentoForaMesRescisao);
  if ((tipo == 3 || tipo == 4) && MesmoMes(pagamento, resc)) CancelarOperacao(kMsgPagamentoNoMesRescisao);
  if ((tipo == 3 || tipo == 5) && Int("CODIGOPERCALCULO") > 0) {
    auto periodo = ExecutarSQL(kTextoPeriodoCalculo, {{"E", Int("CODIGOEMPRESA")}, {"P", Int("CODIGOPERCALCULO")}});
    const TnData pgtoPeriodo = periodo->IsEmpty() ? TnData() : DataOuVazia(periodo->FieldByName("DATAPGTO").Valor());
    if (!MesmoMes(pagamento, pgtoPeriodo)) throw EnField("DATAPGTORESC", kMsgPagamentoForaCompetPeriodo);
  }
}

void TnRuvDMRescisao::ValidarSequencias() {
  if (FColetivo != TnTipoColetivo::tnIndividual || EmModoTeste()) return;
  const int empresa = Int("CODIGOEMPRESA"), contrato = Int("CODIGOFUNCCONTR"), seq = Int("COMPLEMENTAR");
  // The sequences as the database holds them now: another save, or a
  // deletion on this same screen, may have changed them since the clone
  // was read (while a row is typed the clone reads each key afresh).
  CarregarCloneCurRescisao();
  if (Inserindo() && FindKeyClone(empresa, contrato, 1) && Int("TIPORESCISAO") == 1)
    throw EnField("TIPORESCISAO", kMsgJaExisteRescisaoNormal);
  if (FindKeyClone(empresa, contrato, seq + 1)) CancelarOperacao(kMsgComplementarPosterior);
  const TnData pagamento = Data("DATAPGTORESC");
  for (const auto& [outra, linha] : SequenciasDoContrato())
    if (outra != seq && linha.dataPgtoResc > pagamento) throw EnField("TIPORESCISAO", kMsgComplementarPagaDepois);
  if (ExisteComplementarComissaoNoMes()) throw EnField("TIPORESCISAO", kMsgComplementarComissaoNoMes);
}

// Whether the calculation may run for the termination's month: the engine
// is asked within its bounded wait for another run's lock; a lock still
// held refuses the save with the engine's message. The check only asks:
// the locks it took are given back at once.
void TnRuvDMRescisao::ValidarPodeCalcular() {
  if (Nulo("DATARESC") || FColetivo != TnTipoColetivo::tnIndividual || Importacao()) return;
  const int tipo = Int("TIPORESCISAO");
  const char* campo = tipo == 1 ? "DATARESC" : "DATAPGTORESC";
  TnData referencia = Data(campo);
  if (nClientDataSet().State() == TnDataSetState::dsEdit) {
    const TnData anterior = DataOuVazia(F(campo).OldValue());
    if (!anterior.EhZero() && anterior < referencia) referencia = anterior;
  }
  const int empresa = Int("CODIGOEMPRESA");
  FDadosRescisao.Configurar(empresa, Int("CODIGOFUNCCONTR"), Int("AVISOPREVIO"), Int("CODIGOPERCALCULO"), tipo,
                            referencia, false);
  folha::TCalculoFolha* calculo = FDadosRescisao.CalculoNormal();
  if (!calculo) return;
  struct TnLiberar {
    folha::TCalculoFolha& calculo;
    ~TnLiberar() { calculo.LiberarEmpresas(); }
  } liberar{*calculo};
  calculo->AguardarPodeCalcular(std::to_string(empresa));
}

void TnRuvDMRescisao::ValidarTipoPeriodoComplementar() {
  if (Int("TIPORESCISAO") != 3) return;
  auto periodo = ExecutarSQL(kTextoPeriodoCalculo, {{"E", Int("CODIGOEMPRESA")}, {"P", Int("CODIGOPERCALCULO")}});
  const int tipoCalc = periodo->IsEmpty() ? 0 : InteiroOuZero(periodo->FieldByName("CODIGOTIPOCALC").Valor());
  if (tipoCalc != kTipoCalcComplementarRescisao && tipoCalc != kTipoCalcComplementarDissidio)
    throw EnField("CODIGOPERCALCULO", kMsgTipoPeriodoComplementar);
}

void TnRuvDMRescisao::ValidarTipoESequencia() {
  const int seq = Int("COMPLEMENTAR"), tipo = Int("TIPORESCISAO");
  if (seq == 1 && tipo != 1) throw EnField("TIPORESCISAO", kMsgSequenciaComplementar);
  if (seq != 1 && tipo == 1) throw EnField("TIPORESCISAO", kMsgSequenciaNormal);
}

void TnRuvDMRescisao::MostrarLembretes() {
  if (FColetivo != TnTipoColetivo::tnIndividual || Importacao() || !PodeQuestionar() || EmModoTeste()) return;
  const int tipo = Int("TIPORESCISAO");
  std::string linhas;
  const bool cloud = Cloud() || EhCloud();
  if (cloud ? tipo == 1 : EstadoCampo("DATAHOMOLOGRESC").enabled) linhas += kLembreteHomologacao;
  if (tipo == 2 || tipo == 3 || tipo == 5) linhas += kLembreteSaldoFGTSComplementar;
  if (!linhas.empty()) Informar(std::string(kMsgVerificarInformacoes) + linhas, true);
}

void TnRuvDMRescisao::ValidarNumeroProcessoTrabalhista() {
  const std::string texto = Nulo("NUMPROCTRAB") ? std::string() : Texto("NUMPROCTRAB");
  const std::string_view numero = ApararEspacos(texto);
  if (!numero.empty() && numero.size() < 20) throw EnField("NUMPROCTRAB", kMsgNumeroProcessoTrabalhista);
}

void TnRuvDMRescisao::ValidarNumeroCertidaoObito() {
  const std::string numero = Nulo("NUMCERTOBITO") ? std::string() : Texto("NUMCERTOBITO");
  if (!numero.empty() && numero.size() != 32) throw EnField("NUMCERTOBITO", kMsgNumeroCertidaoObito);
}

// The month the termination's events go to eSocial in: the termination's,
// or the payment's for a complementary termination of other items or of a
// collective agreement paid in another month.
void TnRuvDMRescisao::ValidarPeriodoApuracao() {
  if (Int("TIPORESCISAO") == 2) return;
  const bool mesDaRescisao = PagamentoNoMesDaRescisao() || (!EhComplementarOutrasVerbas() && !EhComplementarDissidio());
  const TnData data = mesDaRescisao ? Data("DATARESC") : Data("DATAPGTORESC");
  if (data.EhZero()) return;
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(Contexto().Conexao(), Int("CODIGOEMPRESA"), data.InicioDoMes(), kIndApuracaoMensal,
                                TnPeriodoFechado::Recusar);
}

void TnRuvDMRescisao::ValidarCompetenciaPeriodoComplementar() {
  const int tipo = Int("TIPORESCISAO");
  if ((tipo != 3 && tipo != 5) || Int("CODIGOPERCALCULO") < 1) return;
  const TnData compet = folha::PegarCompetPeriodoCalculo(Int("CODIGOEMPRESA"), Int("CODIGOPERCALCULO"));
  if (!MesmoMes(compet, Data("DATARESC"))) throw EnField("CODIGOPERCALCULO", kMsgCompetPeriodoComplementar);
}

void TnRuvDMRescisao::ValidarPeriodoComplementarPosterior() {
  if (Nulo("DATAPGTORESC")) return;
  const std::string texto =
      "select F.CODIGOPERCALCULO from FUNCPERCALCULO F join PERIODOCALCULO P on P.CODIGOEMPRESA = F.CODIGOEMPRESA "
      "and P.CODIGOPERCALCULO = F.CODIGOPERCALCULO where F.CODIGOEMPRESA = :E and F.CODIGOFUNCCONTR = :C" +
      FilterInterval("P.CODIGOTIPOCALC", kTiposCalcComplementares) + " and F.DATAPGTOFOLHA > :D";
  if (!ExecutarSQL(texto, {{"E", Int("CODIGOEMPRESA")}, {"C", Int("CODIGOFUNCCONTR")}, {"D", Data("DATAPGTORESC")}})
           ->IsEmpty())
    throw EnField("CODIGOPERCALCULO", kMsgPeriodoComplementarPosterior);
}

// ---------------------------------------------------------------- vacations, agreement and remuneration

void TnRuvDMRescisao::ValidarReciboFeriasSuperior() {
  if (Importacao() || !PodeQuestionar() || !ExisteReciboAposAviso()) return;
  Questionar(kPerguntaReciboFeriasSuperior, "CODIGOFUNCCONTR");
}

// A vacation in instalments not all calculated, or paid after the
// termination, keeps the termination from being calculated.
void TnRuvDMRescisao::ValidarParcelamentoFerias(bool AAbortar) {
  if (!PodeQuestionar() || FSimulacaoRescisao == 5 || Nulo("CODIGOFUNCCONTR")) return;
  const bool aberto = !ExecutarSQL(kTextoParcelamentoFeriasAberto, {{"E", Int("CODIGOEMPRESA")},
                                                                     {"C", Int("CODIGOFUNCCONTR")},
                                                                     {"TipoDiretor", kTipoContrDiretor},
                                                                     {"Terco", std::string(folha::kEstruturaUmTercoFerias)},
                                                                     {"TercoAbono", std::string(folha::kEstruturaUmTercoAbono)},
                                                                     {"DataPgtoResc", Data("DATAPGTORESC")}})
                           ->IsEmpty();
  if (!aberto) return;
  const bool web = EhWebOrHttp() || Web();
  if (!web) Informar(kMsgParcelamentoFeriasAberto, false);
  if (!AAbortar) return;
  if (web) throw EnField("CODIGOFUNCCONTR", kMsgParcelamentoFeriasAberto);
  AbortarRotina(kMsgParcelamentoFeriasAberto, "CODIGOFUNCCONTR");
}

void TnRuvDMRescisao::ValidarDissidioJaUtilizado() {
  if (!nClientDataSet().FindField("CODIGOSINDDISSIDIOEMP") || Int("CODIGOSINDDISSIDIOEMP") <= 0) return;
  if (!ExecutarSQL(kTextoDissidioUsado, {{"E", Int("CODIGOEMPRESA")},
                                         {"C", Int("CODIGOFUNCCONTR")},
                                         {"D", Int("CODIGOSINDDISSIDIOEMP")},
                                         {"S", Int("COMPLEMENTAR")}})
           ->IsEmpty())
    throw EnField("CODIGOSINDDISSIDIOEMP", kMsgDissidioJaUtilizado);
}

// A worker without employment link (TSVE: TIPOCONTRATO.VINCULO 0) has no
// remuneration after dismissal of kind 3.
void TnRuvDMRescisao::ValidarRemuneracaoAposDesligamento() {
  if (Int("REMUNAPOSDESLIG") != 3) return;
  auto tipo = ExecutarSQL(kTextoVinculoContrato, {{"E", Int("CODIGOEMPRESA")}, {"C", Int("CODIGOFUNCCONTR")}});
  const TnValor vinculo = tipo->IsEmpty() ? TnValor() : tipo->Fields(0).Valor();
  if (!vinculo.EhNulo() && vinculo.ComoInt64() == 0) CancelarOperacao(kMsgRemuneracaoAposDesligamentoTSVE);
}

// The web build collects the termination's FGTS by the due dates of tax
// 115, variation 71: the month before the termination's must have them.
void TnRuvDMRescisao::ValidarVencimentosImposto11571() {
  if ((!Cloud() && !EhCloud()) || Nulo("DATARESC")) return;
  if (ExecutarSQL(kTextoVencimento11571, {{"D", Data("DATARESC").InicioDoMes().SomarDias(-1)}})->IsEmpty())
    CancelarOperacao(kMsgVencimentosImposto11571);
}

}  // namespace corvane
