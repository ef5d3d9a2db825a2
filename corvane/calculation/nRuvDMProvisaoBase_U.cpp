#include "nRuvDMProvisaoBase_U.h"

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
bool SwitchLigado(std::string_view nome) { return ApararEspacos(PegarValorExternalVar(nome)) == "1"; }

}  // namespace

bool ProvisaoComRateio() { return SwitchLigado("gUtilRateio") || SwitchLigado("gRateioGerencial"); }

// ---------------------------------------------------------------- configuration

// The shown values are there from the first open, which comes before the hooks.
void TnRuvDMProvisaoBase::AdicionarCamposExibicao() {
  TnClientDataSet& ds = nClientDataSet();
  for (const TnCampoExibicaoProvisao& c : perfil_.exibicao)
    if (!ds.FindField(c.campo))
      ds.AdicionarCampo(c.campo, {TnTipoCampo::String, kTamanhoSaldoProvisao}, TnFieldKind::fkCalculated);
}

void TnRuvDMProvisaoBase::AntesConfigurar() {
  TnDMClientDataSetRescisao::AntesConfigurar();
  AdicionarCamposExibicao();
}

void TnRuvDMProvisaoBase::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  // The first open ran before the hooks: its rows show nothing yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
  // The apportionment of each row, where its module is installed.
  if (ProvisaoComRateio() && nFindClass(perfil_.classeRateio))
    AddInfoDetalhe({perfil_.classeRateio, perfil_.ligacaoRateio, perfil_.ligacaoRateio, "", perfil_.tituloRateio});
  CriarActAbrirProcesso(*this, perfil_.processo).SetCaption(kCaptionExecutarProcesso);
}

void TnRuvDMProvisaoBase::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  for (const TnCampoExibicaoProvisao& c : perfil_.exibicao)
    if (TnField* f = nClientDataSet().FindField(c.campo)) f->ProviderFlags.inUpdate = false;
}

void TnRuvDMProvisaoBase::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  for (const TnCampoExibicaoProvisao& c : perfil_.exibicao) {
    TnField& f = ds.FieldByName(c.campo);
    f.DisplayLabel = c.label;
    EdReadOnlyField(c.campo, true);
  }
  // The twelfths come from the calculation only.
  EdEnabledField("AVOS", false);
  EdReadOnlyField("AVOS", true);
  for (const char* campo : {"AVOS", "ADICIONAL", "AJUSTE", "SALDO"}) CorrigirDisplayLabel(campo);
  for (const char* campo : {"ORIGEMDADO", "CODIGOUSUARIO", "DATAHORALCTO"}) EdVisibleField(campo, false);
  PosicionarNaGrade();
}

// The amounts as rows by columns: each field of the grid gets its cell.
void TnRuvDMProvisaoBase::PosicionarNaGrade() {
  for (std::size_t l = 0; l < perfil_.linhasGrade.size(); ++l) {
    const TnLinhaGradeProvisao& linha = perfil_.linhasGrade[l];
    for (std::size_t c = 0; c < linha.campos.size() && c < perfil_.colunasGrade.size(); ++c) {
      if (!linha.campos[c]) continue;
      GetDefinicao(linha.campos[c])
          .SetPosicaoGrade({kGradeProvisao, linha.titulo, perfil_.colunasGrade[c], static_cast<int>(l),
                            static_cast<int>(c)});
    }
  }
}

void TnRuvDMProvisaoBase::nClientDataSetBeforeOpen() {
  TnDMClientDataSetRescisao::nClientDataSetBeforeOpen();
  EdVisibleField("ORIGEMDADO", false);
}

// ---------------------------------------------------------------- saving

// The row's own checks come before the framework's (required fields, value
// lists), so that an empty key or origin is told in the module's words.
void TnRuvDMProvisaoBase::ValidarDado() {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) <= 0)
    throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) <= 0)
    throw EnField("CODIGOFUNCCONTR", kMsgProvisaoContratoInvalido);
  const TnField& compet = ds.FieldByName("COMPET");
  if (compet.EhNulo() || compet.ComoData().EhZero()) throw EnField("COMPET", kMsgProvisaoCompetenciaInvalida);
  if (perfil_.exigeDataInicial) {
    const TnField& inicial = ds.FieldByName("DATAINICIAL");
    if (inicial.EhNulo() || inicial.ComoData().EhZero())
      throw EnField("DATAINICIAL", kMsgProvisaoDataInicialVazia);
  }
  const int origem = InteiroOuZero(ds.FieldByName("ORIGEMDADO"));
  if (origem < 1 || origem > 3) throw EnField("ORIGEMDADO", kMsgProvisaoOrigemInvalida);
  TnDMClientDataSetRescisao::ValidarDado();
}

// A row saved here was typed (2), or imported (3) while the module imports;
// the framework stamps the user and the moment after the checks.
void TnRuvDMProvisaoBase::nClientDataSetBeforePost() {
  TnDMClientDataSetRescisao::nClientDataSetBeforePost();
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.HouveAlteracoes() && ds.State() != TnDataSetState::dsInsert) return;
  ds.FieldByName("ORIGEMDADO").DefinirValor(std::int16_t{static_cast<std::int16_t>(Importacao() ? 3 : 2)});
}

// ---------------------------------------------------------------- shown values

TnDecimal TnRuvDMProvisaoBase::Valor(const TnClientDataSet& ds, std::string_view campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? TnDecimal() : f.ComoDecimal();
}

void TnRuvDMProvisaoBase::Exibir(TnClientDataSet& ds, std::string_view campo, const TnDecimal& valor) {
  ds.FieldByName(campo).DefinirValor(TnValor(FormatarExibicao(TnValor(valor), kFormatoSaldoProvisao)));
}

TnDecimal TnRuvDMProvisaoBase::SaldoAnterior(const TnClientDataSet& saldos, std::string_view coluna) const {
  if (!saldos.Active() || saldos.IsEmpty()) return {};
  const TnField* f = saldos.FindField(coluna);
  return !f || f->EhNulo() ? TnDecimal() : f->ComoDecimal();
}

// One statement per computed row: the balances before its competence.
void TnRuvDMProvisaoBase::nClientDataSetCalcFields() {
  TnDMClientDataSetRescisao::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  TnValores chave;
  bool completa = true;
  for (const char* campo : perfil_.chaveSaldos) {
    const TnField& f = ds.FieldByName(campo);
    if (f.EhNulo()) completa = false;
    chave.push_back(f.Valor());
  }
  std::unique_ptr<TnClientDataSet> saldos;
  if (completa) saldos = ExecutarSQL(perfil_.sqlSaldos, TnParametros(std::move(chave)));
  PreencherExibicao(ds, saldos.get());
}

std::string TnRuvDMProvisaoBase::TextoExibido(std::string_view campo) const {
  const TnField& f = nClientDataSet().FieldByName(campo);
  return f.EhNulo() ? std::string() : f.ComoString();
}

}  // namespace corvane
