#include "nRuvOEventosFixoVariavel_U.h"

#include <algorithm>
#include <cstdint>

#include "nFuncoesLancamentoEvento_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kProcedimentosAmbosCampos[] = {0, 3, 16, 20, 23, 24, 93, 97, 98};
constexpr int kProcedimentosReferenciaTipo4[] = {1, 4, 36};
constexpr int kTipoReferenciaHoras = 1;
constexpr int kTipoReferenciaMisto = 4;
constexpr int kProcedimentoReferenciaFixo = 75;

template <std::size_t N>
bool ContemOEventosFixoVariavel(const int (&lista)[N], int valor) {
  return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

std::optional<int> InteiroOuNadaOEventosFixoVariavel(const TnValor& v) {
  if (v.EhNulo()) return std::nullopt;
  return v.ComoInteger();
}

}  // namespace

TnCamposEntrada DecidirCamposEntrada(std::optional<int> codigoProced, std::optional<int> tipoReferencia,
                                     bool eventoFixo) {
  TnCamposEntrada r;
  if (!codigoProced || !tipoReferencia || ContemOEventosFixoVariavel(kProcedimentosAmbosCampos, *codigoProced)) return r;
  const bool referencia = *tipoReferencia == kTipoReferenciaHoras ||
                          (*codigoProced == kProcedimentoReferenciaFixo && eventoFixo) ||
                          (*tipoReferencia == kTipoReferenciaMisto && ContemOEventosFixoVariavel(kProcedimentosReferenciaTipo4, *codigoProced));
  r.referenciaAtivo = referencia;
  r.valorAtivo = !referencia;
  r.decidiu = true;
  return r;
}

TnCamposEntrada DecidirCamposEntradaEvento(std::optional<int> codigoEvento, bool eventoFixo) {
  if (!codigoEvento) return {};
  const TnParametros p{{"E", *codigoEvento}};
  const std::optional<int> proced = InteiroOuNadaOEventosFixoVariavel(PegarValorCampo("EVENTO", "CODIGOPROCED", "CODIGOEVENTO = :E", p));
  const std::optional<int> tipo = InteiroOuNadaOEventosFixoVariavel(PegarValorCampo("EVENTO", "REFEREVENTO", "CODIGOEVENTO = :E", p));
  return DecidirCamposEntrada(proced, tipo, eventoFixo);
}

bool EhModuloEventoFixo(const TnDM* modulo) { return dynamic_cast<const ITnModuloEventoFixo*>(modulo) != nullptr; }

std::shared_ptr<IEventosFixoVariavel> TnRuvOEventosFixoVariavel::New(TnDMClientDataSet& dataSet) {
  return std::make_shared<TnRuvOEventosFixoVariavel>(dataSet);
}

IEventosFixoVariavel& TnRuvOEventosFixoVariavel::EhLancPerAnt() {
  ehLancPerAnt_ = true;
  return *this;
}

IEventosFixoVariavel& TnRuvOEventosFixoVariavel::EhEventoFixo() {
  ehEventoFixo_ = true;
  return *this;
}

IEventosFixoVariavel& TnRuvOEventosFixoVariavel::ConfigurarCampo(bool configurarCampo) {
  configurarCampo_ = configurarCampo;
  return *this;
}

IEventosFixoVariavel& TnRuvOEventosFixoVariavel::Verificar() {
  const TnClientDataSet& ds = dataSet_.nClientDataSet();
  if (!configurarCampo_ || !ds.Active() || (ds.State() != TnDataSetState::dsInsert && ds.IsEmpty())) return *this;
  const TnField& evento = ds.FieldByName("CODIGOEVENTO");
  const TnCamposEntrada c =
      DecidirCamposEntradaEvento(evento.EhNulo() ? std::nullopt : std::optional<int>(evento.ComoInteger()), ehEventoFixo_);
  if (!c.decidiu) return *this;
  referenciaAtivo_ = c.referenciaAtivo;
  valorAtivo_ = c.valorAtivo;
  controlarCodigoBenef_ = true;
  return *this;
}

// ---------------------------------------------------------------- web field expressions

std::string TnRuvOEventosFixoVariavel::ExpressaoLimparNaInclusao(const std::string& termo) const {
  return "AND([  IGUAL(FORMSTATE(\"" + dataSet_.NomeClasse() + "\"), \"dsInsert\")," + termo + "])";
}

std::string TnRuvOEventosFixoVariavel::SalvoLancPerAnt(std::string texto) const {
  return ehLancPerAnt_ ? std::string() : texto;
}

IEventosFixoVariavel& TnRuvOEventosFixoVariavel::SetExpressoesReferEvento() {
  if (!EhCloud()) return *this;
  TnFieldDefinicao& def = dataSet_.GetDefinicao("REFEREVENTO");
  def.SetExpressao(TnSlotExpressao::Clear,
                   ExpressaoLimparNaInclusao("  NOT(EXTERNO(\"VERIFICACAMPOREFERENCIA\", [CODIGOEVENTO]))"));
  def.SetExpressao(TnSlotExpressao::Enabled, SalvoLancPerAnt("EXTERNO(\"VERIFICACAMPOREFERENCIA\", [CODIGOEVENTO])"));
  def.SetExpressao(TnSlotExpressao::Valor,
                   "IF(  EXTERNO(\"VERIFICACAMPOREFERENCIA\", [CODIGOEVENTO]),  REFEREVENTO,  0)");
  // The web client formats the reference by itself.
  def.SetDicLista("DisplayFormat");
  def.SetDisplayFormat("");
  return *this;
}

IEventosFixoVariavel& TnRuvOEventosFixoVariavel::SetExpressoesValorEvento() {
  if (!EhCloud()) return *this;
  TnFieldDefinicao& def = dataSet_.GetDefinicao("VALOREVENTO");
  def.SetExpressao(TnSlotExpressao::Clear,
                   SalvoLancPerAnt(ExpressaoLimparNaInclusao("  NOT(EXTERNO(\"VERIFICACAMPOVALOR\", [CODIGOEVENTO]))")));
  def.SetExpressao(TnSlotExpressao::Enabled, SalvoLancPerAnt("EXTERNO(\"VERIFICACAMPOVALOR\", [CODIGOEVENTO])"));
  def.SetExpressao(TnSlotExpressao::Valor, "IF(  EXTERNO(\"VERIFICACAMPOVALOR\", [CODIGOEVENTO]),  VALOREVENTO,  0)");
  return *this;
}

IEventosFixoVariavel& TnRuvOEventosFixoVariavel::SetExpressoesCodigoEvento() {
  if (!EhCloud()) return *this;
  TnFieldDefinicao& def = dataSet_.GetDefinicao("CODIGOEVENTO");
  def.SetExpressao(TnSlotExpressao::Enabled, "IGUAL(FORMSTATE(\"" + dataSet_.NomeClasse() + "\"),\"dsInsert\")");
  def.SetDicLista("Expressoes");
  return *this;
}

IEventosFixoVariavel& TnRuvOEventosFixoVariavel::SetExpressoesCodigoBenef() {
  if (!EhCloud()) return *this;
  dataSet_.GetDefinicao("CODIGOBENEF")
      .SetExpressao(TnSlotExpressao::Enabled, "EXTERNO(\"ESTRUTURAUSACODBENEF\",[CODIGOEVENTO])");
  return *this;
}

IEventosFixoVariavel& TnRuvOEventosFixoVariavel::SetExpressoesBuscarUltValorCalc() {
  if (!EhCloud()) return *this;
  TnFieldDefinicao& def = dataSet_.GetDefinicao("BUSCARULTVALORCALC");
  def.SetExpressao(TnSlotExpressao::Visible,
                   "IN(EXTERNO(\"PEGARVALORPERIODOCALCULO\",[CODIGOEMPRESA,CODIGOPERCALCULO,\"FLD_CODIGOTIPOCALC\"]),"
                   "[5,7,9])");
  def.SetDicLista("Expressoes");
  return *this;
}

}  // namespace corvane

namespace nRuvOEventosFixoVariavel_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::RegistrarFuncoesLancamentoEvento,
                                    .aoFinalizar = corvane::DesregistrarFuncoesLancamentoEvento});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvOEventosFixoVariavel_U
