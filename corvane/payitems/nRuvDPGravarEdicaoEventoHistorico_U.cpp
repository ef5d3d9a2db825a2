#include "nRuvDPGravarEdicaoEventoHistorico_U.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// No item in the web client's menu: its panel cannot name the pay item (the
// item and its values are hidden), and the pay-item registry asks the
// motive and the date itself. The command line runs it by name.
constexpr TnFatosClasse kFatosGravarEdicaoEventoHistorico{.categoria = menu::kEventos,
                                                          .caption = "Edição Histórico Eventos",
                                                          .ordem = 21,
                                                          .direito = TnDireitoClasse::NaoControlado,
                                                          .imageIndex = 351,
                                                          .web = false};

constexpr const char* kInstanciaHistorico = "EventoHistorico";

constexpr const char* kAliasEvento = "CODIGOEVENTO";
constexpr const char* kAliasMotivo = "PEVENTOMOTIVOALTERACAO";
constexpr const char* kAliasDataHistorico = "DATAHISTORICO";
constexpr const char* kAliasInicioVigencia = "PDATAINICIALVIGENCIA";
constexpr const char* kAliasAlteracaoESocial = "PALTERACAOESOCIAL";
constexpr const char* kCaptionMotivo = "Motivo Alteração";
constexpr const char* kCaptionDataHistorico = "Data Inicial Vigência";
constexpr const char* kCaptionInicioVigencia = "Competência Inicial Vigência";

// TIPOALTERACAOESOCIAL of a version: a rectification of what was reported,
// or an alteration from a new start.
constexpr std::int16_t kTipoAlteracaoRetificacao = 3;
constexpr std::int16_t kTipoAlteracaoAlteracao = 2;

// The panel's hidden values: the pay item's new data, and those the
// registry gives that no version column takes.
constexpr const char* kAliasesOcultos[] = {
    "PDESCREVENTO", "PTIPOEVENTO", "PCODIGOEVENTOESOCIAL", "PINCIDESOCIALCP", "PINCIDESOCIALIRRF",
    "PINCIDESOCIALFGTS", "PINCIDESOCIALCONTRSIND", "PCODIGOEVENTOESOCIALDOMESTMEI", "PDATAHORALCTO",
    "PCODIGOUSUARIO", kAliasAlteracaoESocial, "PTETOREMUN", "CODINCPISPASEP", "PSEQUENCIA",
    "PTIPOALTERACAOESOCIAL", "PINSSMENSAL", "PINSS13", "PINSSFERIAS", "PINSSMENSALEMP", "PINSS13EMP",
    "PINSSFERIASEMP", "PFGTSMENSAL", "PFGTS13", "PFGTSFERIAS", "PIRRFMENSAL", "PIRRF13", "PIRRFFERIAS",
    "PIRRFLUCRO"};

// A version column and the value it takes from a parameter.
struct TnCampoVersao {
  const char* campo;
  const char* alias;
  const char* vazio;  // the text an empty value stands for; null: no value
};
constexpr TnCampoVersao kCamposVersao[] = {
    {"DESCREVENTO", "PDESCREVENTO", nullptr},
    {"TIPOEVENTO", "PTIPOEVENTO", "0"},
    {"CODIGOEVENTOESOCIAL", "PCODIGOEVENTOESOCIAL", nullptr},
    {"INCIDESOCIALCP", "PINCIDESOCIALCP", "0"},
    {"INCIDESOCIALIRRF", "PINCIDESOCIALIRRF", "0"},
    {"TETOREMUN", "PTETOREMUN", "0"},
    {"INCIDESOCIALFGTS", "PINCIDESOCIALFGTS", "0"},
    {"INCIDESOCIALCONTRSIND", "PINCIDESOCIALCONTRSIND", "0"},
    {"CODIGOEVENTOESOCIALDOMESTMEI", "PCODIGOEVENTOESOCIALDOMESTMEI", nullptr},
    {"CODIGOUSUARIO", "PCODIGOUSUARIO", "0"},
    {"CODINCPISPASEP", "CODINCPISPASEP", "00"}};

// The first version's columns read as numbers (an empty value gives 0).
constexpr const char* kCamposPrimeiraVersaoNumericos[] = {
    "TIPOEVENTO",       "CODIGOEVENTOESOCIAL",  "INCIDESOCIALCP",        "INCIDESOCIALIRRF",
    "INCIDESOCIALFGTS", "INCIDESOCIALCONTRSIND", "TIPOALTERACAOESOCIAL", "CODIGOEVENTOESOCIALDOMESTMEI",
    "CODIGOUSUARIO"};

constexpr const char* kTextoVersoesDoEvento =
    "SELECT T.* FROM EVENTOHISTORICO T WHERE T.CODIGOEVENTO = :CODIGOEVENTO "
    "ORDER BY T.DATAINICIAL DESC, T.SEQUENCIA DESC";
constexpr const char* kTextoDatasDoEvento =
    "SELECT DISTINCT H.DATAINICIAL FROM EVENTOHISTORICO H WHERE H.CODIGOEVENTO = :CODIGOEVENTO "
    "ORDER BY H.DATAINICIAL DESC";
constexpr const char* kTextoExcluirHistorico = "DELETE FROM EVENTOHISTORICO WHERE CODIGOEVENTO = :CODIGOEVENTO";

TnValor Codigo(int codigoEvento) { return TnValor(static_cast<std::int16_t>(codigoEvento)); }
TnParametros ParametroEvento(int codigoEvento) { return {{"CODIGOEVENTO", Codigo(codigoEvento)}}; }

// The entry of a name, without regard to case.
template <class Mapa>
auto Procurar(const Mapa& mapa, std::string_view nome) {
  auto it = mapa.find(std::string(nome));
  if (it != mapa.end()) return it;
  return std::find_if(mapa.begin(), mapa.end(), [nome](const auto& par) { return IguaisSemCaixa(par.first, nome); });
}

// The parameter's text, blanks trimmed; "" when not given.
std::string Texto(const TnParamsVersaoEvento& parametros, std::string_view alias) {
  const auto it = Procurar(parametros, alias);
  return it == parametros.end() ? std::string() : std::string(ApararEspacos(it->second));
}

std::string Obrigatorio(std::string_view caption) { return "O campo " + std::string(caption) + " é obrigatório"; }
std::string ValorInvalido(std::string_view valor, std::string_view caption) {
  return "O valor " + std::string(valor) + " não é válido para o campo " + std::string(caption);
}

int EventoDosParametros(const TnParamsVersaoEvento& parametros) {
  const std::string texto = Texto(parametros, kAliasEvento);
  if (texto.empty()) throw EnParam(kAliasEvento, kMsgCodigoEventoVazio);
  int codigo = 0;
  try {
    codigo = TnValor(texto).ComoInteger();
  } catch (const std::exception&) {
    throw EnParam(kAliasEvento, ValorInvalido(texto, "Evento"));
  }
  if (codigo < 1) throw EnParam(kAliasEvento, ValorInvalido(texto, "Evento"));
  return codigo;
}

// A date typed dd/mm/aaaa, or a competence mm/aaaa as its first day.
std::optional<TnData> LerData(const TnParamsVersaoEvento& parametros, const char* alias, const char* caption) {
  const std::string texto = Texto(parametros, alias);
  if (texto.empty()) return std::nullopt;
  if (auto data = TnData::LerBR(texto)) return data;
  if (auto competencia = TnData::LerMesAno(texto)) return competencia;
  throw EnParam(alias, ValorInvalido(texto, caption));
}

// Motive 2: the start of one of the item's versions, 01/01/1900 while it
// has none after that date.
TnData DataRevisada(const TnParamsVersaoEvento& parametros, int codigoEvento, bool existePosterior1900) {
  if (!existePosterior1900) return DataPrimeiraVersaoEvento();
  const std::optional<TnData> data = LerData(parametros, kAliasDataHistorico, kCaptionDataHistorico);
  if (!data) throw EnParam(kAliasDataHistorico, Obrigatorio(kCaptionDataHistorico));
  const std::vector<TnData> datas = DatasHistoricoEvento(codigoEvento);
  if (std::find(datas.begin(), datas.end(), *data) == datas.end())
    throw EnParam(kAliasDataHistorico, ValorInvalido(data->ParaTextoBR(), kCaptionDataHistorico));
  return *data;
}

TnData DataNovaVigencia(const TnParamsVersaoEvento& parametros) {
  const std::optional<TnData> data = LerData(parametros, kAliasInicioVigencia, kCaptionInicioVigencia);
  if (!data) throw EnParam(kAliasInicioVigencia, Obrigatorio(kCaptionInicioVigencia));
  return *data;
}

std::int32_t InteiroOuZeroSemBrancos(const TnValor& valor) {
  if (valor.EhNulo() || ApararEspacos(valor.ComoString()).empty()) return 0;
  return valor.ComoInteger();
}

TnValor ValorDe(const std::map<std::string, TnValor>& valores, const char* coluna) {
  const auto it = Procurar(valores, coluna);
  return it == valores.end() ? TnValor() : it->second;
}

// The history module as the registry's routines write through it: its own
// instance, driven by the routine, open on the item's versions only, and
// released however the step ends.
class TnHistoricoDoRoteiro {
 public:
  explicit TnHistoricoDoRoteiro(int codigoEvento) {
    TnDM& dm = PrepararDM(kClasseEventoHistorico, kInstanciaHistorico);
    historico_ = dynamic_cast<TnRuvDMEventoHistorico*>(&dm);
    if (!historico_) {
      DestruirDM(&dm);
      throw std::logic_error(std::string(kClasseEventoHistorico) + " não é o histórico de eventos");
    }
    dirigidoAntes_ = historico_->DirigidoPorProcesso();
    historico_->SetDirigidoPorProcesso(true);
    try {
      historico_->AbrirComSQL(kTextoVersoesDoEvento, ParametroEvento(codigoEvento));
    } catch (...) {
      Liberar();
      throw;
    }
  }
  ~TnHistoricoDoRoteiro() { Liberar(); }
  TnHistoricoDoRoteiro(const TnHistoricoDoRoteiro&) = delete;
  TnHistoricoDoRoteiro& operator=(const TnHistoricoDoRoteiro&) = delete;

  TnRuvDMEventoHistorico* operator->() const { return historico_; }
  TnClientDataSet& DataSet() const { return historico_->nClientDataSet(); }

 private:
  // An instance someone else still uses goes back to what it was.
  void Liberar() noexcept {
    if (!historico_) return;
    try {
      historico_->Cancelar();
      historico_->SetDirigidoPorProcesso(dirigidoAntes_);
      if (InstanciasDMAtual().Usos(*historico_) > 1) historico_->UsarSQLDoModulo();
    } catch (...) {
    }
    DestruirDM(historico_);
    historico_ = nullptr;
  }

  TnRuvDMEventoHistorico* historico_ = nullptr;
  bool dirigidoAntes_ = false;
};

void CopiarValoresDaVersao(TnClientDataSet& ds, const TnParamsVersaoEvento& parametros) {
  for (const TnCampoVersao& c : kCamposVersao) {
    std::string texto = Texto(parametros, c.alias);
    if (texto.empty() && c.vazio) texto = c.vazio;
    TnField& campo = ds.FieldByName(c.campo);
    if (texto.empty())
      campo.Clear();
    else
      campo.DefinirValor(TnValor(texto));
  }
  const std::string momento = Texto(parametros, "PDATAHORALCTO");
  ds.FieldByName("DATAHORALCTO").DefinirValor(momento.empty() ? TnValor(TnDataHora::Agora()) : TnValor(momento));
}

}  // namespace

// ---------------------------------------------------------------- versions

std::optional<TnData> UltimaDataInicialPosterior1900(int codigoEvento) {
  const TnValor ultima =
      PegarValorCampo("EVENTOHISTORICO", "MAX(DATAINICIAL)", "CODIGOEVENTO = :CODIGOEVENTO AND DATAINICIAL > :INICIO",
                      {{"CODIGOEVENTO", Codigo(codigoEvento)}, {"INICIO", TnValor(DataPrimeiraVersaoEvento())}});
  if (ultima.EhNulo()) return std::nullopt;
  return ultima.ComoData();
}

std::vector<TnData> DatasHistoricoEvento(int codigoEvento) {
  std::vector<TnData> datas;
  auto linhas = ExecutarSQL(kTextoDatasDoEvento, ParametroEvento(codigoEvento));
  for (linhas->First(); !linhas->Eof(); linhas->Next()) datas.push_back(linhas->Fields(0).ComoData());
  DestruirSQL(linhas);
  return datas;
}

// Motive 2 corrects the version of the chosen start when it holds the
// item's highest sequence; any other start, and motive 3, adds a version.
void GravarEdicaoEventoHistorico(const TnParamsVersaoEvento& parametros) {
  const int evento = EventoDosParametros(parametros);
  const std::string motivo = Texto(parametros, kAliasMotivo);
  if (motivo.empty()) throw EnParam(kAliasMotivo, Obrigatorio(kCaptionMotivo));
  if (motivo != kMotivoRevisaoRegra && motivo != kMotivoAlteracaoLegal)
    throw EnParam(kAliasMotivo, ValorInvalido(motivo, kCaptionMotivo));
  const bool revisao = motivo == kMotivoRevisaoRegra;
  const std::optional<TnData> ultima = UltimaDataInicialPosterior1900(evento);
  const TnData data = revisao ? DataRevisada(parametros, evento, ultima.has_value()) : DataNovaVigencia(parametros);

  TnHistoricoDoRoteiro historico(evento);
  TnClientDataSet& ds = historico.DataSet();
  const TnValor maior =
      PegarValorCampo("EVENTOHISTORICO", "MAX(SEQUENCIA)", "CODIGOEVENTO = :CODIGOEVENTO", ParametroEvento(evento));
  const std::int16_t sequencia = static_cast<std::int16_t>(maior.EhNulo() ? 1 : maior.ComoInteger());
  if (revisao && ds.Locate("CODIGOEVENTO;DATAINICIAL;SEQUENCIA", {Codigo(evento), TnValor(data), TnValor(sequencia)})) {
    ds.Edit();
  } else {
    ds.Append();
    ds.FieldByName("CODIGOEVENTO").DefinirValor(Codigo(evento));
    ds.FieldByName("DATAINICIAL").DefinirValor(TnValor(data));
    ds.FieldByName("SEQUENCIA").DefinirValor(TnValor(PegarProximoCodigo(
        "EVENTOHISTORICO", "SEQUENCIA", "CODIGOEVENTO = :CODIGOEVENTO", ParametroEvento(evento), 1, 32767)));
  }
  CopiarValoresDaVersao(ds, parametros);
  ds.FieldByName("TIPOALTERACAOESOCIAL")
      .DefinirValor(TnValor(revisao ? kTipoAlteracaoRetificacao : kTipoAlteracaoAlteracao));
  ds.FieldByName("EVENTOMOTIVOALTERACAO")
      .DefinirValor(TnValor(ultima && *ultima == data ? std::string(kMotivoRevisaoRegra) : motivo));
  const std::string alteracao = Texto(parametros, kAliasAlteracaoESocial);
  ds.FieldByName("ALTERACAOESOCIAL").DefinirValor(TnValor(alteracao.empty() ? std::string("0") : alteracao));
  historico->Gravar();
}

void GravarPrimeiroHistoricoEvento(int codigoEvento, const std::map<std::string, TnValor>& valores) {
  if (PegarTemRegistro("EVENTOHISTORICO", "CODIGOEVENTO", "CODIGOEVENTO = :CODIGOEVENTO",
                       ParametroEvento(codigoEvento)))
    return;
  TnHistoricoDoRoteiro historico(codigoEvento);
  TnClientDataSet& ds = historico.DataSet();
  ds.Append();
  ds.FieldByName("CODIGOEVENTO").DefinirValor(Codigo(codigoEvento));
  ds.FieldByName("DATAINICIAL").DefinirValor(TnValor(DataPrimeiraVersaoEvento()));
  ds.FieldByName("SEQUENCIA").DefinirValor(TnValor(std::int16_t{1}));
  ds.FieldByName("DESCREVENTO").DefinirValor(ValorDe(valores, "DESCREVENTO"));
  for (const char* coluna : kCamposPrimeiraVersaoNumericos)
    ds.FieldByName(coluna).DefinirValor(TnValor(InteiroOuZeroSemBrancos(ValorDe(valores, coluna))));
  ds.FieldByName("TETOREMUN").DefinirValor(TnValor(std::to_string(InteiroOuZeroSemBrancos(ValorDe(valores, "TETOREMUN")))));
  const TnValor momento = ValorDe(valores, "DATAHORALCTO");
  ds.FieldByName("DATAHORALCTO").DefinirValor(momento.EhNulo() ? TnValor(TnDataHora::Agora()) : momento);
  const std::string pis(ApararEspacos(ValorDe(valores, "CODINCPISPASEP").ComoString()));
  ds.FieldByName("CODINCPISPASEP").DefinirValor(TnValor(pis.empty() ? std::string("00") : pis));
  ds.FieldByName("EVENTOMOTIVOALTERACAO").DefinirValor(TnValor(kMotivoInclusao));
  ds.FieldByName("ALTERACAOESOCIAL").DefinirValor(TnValor("0"));
  historico->Gravar();
}

void ExcluirHistoricoEvento(int codigoEvento) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction(1);
  try {
    ExecutarSQLDireto(conexao, kTextoExcluirHistorico, ParametroEvento(codigoEvento));
    conexao.Commit(1);
  } catch (...) {
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
}

// ---------------------------------------------------------------- the process

void TnRuvDPGravarEdicaoEventoHistorico::DataModuleCreate() {
  TnDMPowerParam::DataModuleCreate();
  SetCaptionExecutar("Salvar");
  // A failure is the answer; a success has nothing to tell.
  SetMsgTreeExibir(false);
}

void TnRuvDPGravarEdicaoEventoHistorico::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params()
      .AddItem(kAliasMotivo, kCaptionMotivo, {TnTipoCampo::String, 1}, TnControleParam::Combo)
      .SetNomesValores("Revisão Incidências=2;Alteração Legal=3")
      .SetRequired(true);
  Params().AddItem(kAliasEvento, "Evento", {TnTipoCampo::Integer}, TnControleParam::Oculto);
  Params().AddItem(kAliasDataHistorico, kCaptionDataHistorico, {TnTipoCampo::Date}, TnControleParam::Combo);
  Params().AddItem(kAliasInicioVigencia, kCaptionInicioVigencia, {TnTipoCampo::Date}, TnControleParam::MesAno);
  for (const char* alias : kAliasesOcultos) Params().AddItem(alias, alias, {}, TnControleParam::Oculto);
}

void TnRuvDPGravarEdicaoEventoHistorico::ParamChange(const TnpqParamItem& item) {
  TnDMPowerParam::ParamChange(item);
  if (IguaisSemCaixa(item.Alias(), kAliasEvento)) {
    CarregarDatasHistorico();
    ArrumarDatasPorMotivo();
  } else if (IguaisSemCaixa(item.Alias(), kAliasMotivo)) {
    ArrumarDatasPorMotivo();
  }
}

int TnRuvDPGravarEdicaoEventoHistorico::CodigoEvento() const {
  const TnpqParamItem& evento = Params().Param(kAliasEvento);
  return evento.EhNulo() ? 0 : evento.AsInteger();
}

void TnRuvDPGravarEdicaoEventoHistorico::CarregarDatasHistorico() {
  std::string escolhas;
  if (const int evento = CodigoEvento(); evento > 0)
    for (const TnData& data : DatasHistoricoEvento(evento)) {
      const std::string texto = data.ParaTextoBR();
      escolhas += (escolhas.empty() ? "" : ";") + texto + "=" + texto;
    }
  Param(kAliasDataHistorico).SetNomesValores(escolhas);
}

// A revision picks an existing version (there is nothing to pick while the
// item has only its first one); a legal change gives a new start.
void TnRuvDPGravarEdicaoEventoHistorico::ArrumarDatasPorMotivo() {
  const std::string motivo(ApararEspacos(GetControlValues(kAliasMotivo)));
  motivoAlteracao_ = motivo == kMotivoRevisaoRegra ? 2 : motivo == kMotivoAlteracaoLegal ? 3 : motivo == "0" ? 0 : -1;
  const int evento = CodigoEvento();
  ultimaDataInicial_ = evento > 0 ? UltimaDataInicialPosterior1900(evento) : std::nullopt;
  existeHistoricoPosterior1900_ = ultimaDataInicial_.has_value();
  TnpqParamItem& historico = Param(kAliasDataHistorico);
  TnpqParamItem& inicio = Param(kAliasInicioVigencia);
  if (motivoAlteracao_ == 2) {
    historico.SetEnabled(existeHistoricoPosterior1900_).SetRequired(existeHistoricoPosterior1900_);
    inicio.SetEnabled(false).SetRequired(false);
  } else if (motivoAlteracao_ == 0 || motivoAlteracao_ == 3) {
    historico.SetEnabled(false).SetRequired(false);
    inicio.SetEnabled(true).SetRequired(true);
  }
}

// The dates asked follow the motive and the item as they stand now.
void TnRuvDPGravarEdicaoEventoHistorico::ValidarDado() {
  ArrumarDatasPorMotivo();
  TnDMPowerParam::ValidarDado();
}

void TnRuvDPGravarEdicaoEventoHistorico::Executar() {
  TnDMPowerParam::Executar();
  TnParamsVersaoEvento parametros;
  for (const TnpqParamItem* item : Params().Itens())
    if (!item->EhSeparador()) parametros[item->Alias()] = item->Texto();
  GravarEdicaoEventoHistorico(parametros);
}

// The lists are read again once the version is committed.
void TnRuvDPGravarEdicaoEventoHistorico::DepoisExecutareFecharTransacao() {
  TnDMPowerParam::DepoisExecutareFecharTransacao();
  AtualizarDM(kClasseConsultaEventoHistorico);
}

}  // namespace corvane

namespace nRuvDPGravarEdicaoEventoHistorico_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDPGravarEdicaoEventoHistorico>(
                                           corvane::kFatosGravarEdicaoEventoHistorico));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGravarEdicaoEventoHistorico_U
