#include "nRuvDMQtdeVTranspDet_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRegrasQuantidadeVale_U.h"
#include "nRuvDMQtdeVTransp_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "corvane/registries/company/nRuvDMLinhaTransp_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"
#include "corvane/registries/histories/contract/nRuvDMCDSDataInicial_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kClasse = "TnRuvDMQtdeVTranspDet";

// The line's category and letter come with the day; they are not saved.
constexpr TnFatosClasse kFatosQtdeVTranspDet{
    .categoria = menu::kValeTransporte,
    .caption = "Detalhamento Quantidades",
    .ordem = 0,
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMQtdeVTransp",
    .tabela = "QTDEVTRANSPDET",
    .sql = "SELECT T.*, L.CATEGORIAVALETRANSPORTE, L.LETRAVALETRANSPORTE FROM QTDEVTRANSPDET T LEFT JOIN "
           "LINHATRANSP L ON L.CODIGOLINHAVT = T.CODIGOLINHAVT ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
           "T.CODIGOESCVT, T.COMPET, T.DATA, T.CODIGOLINHAVT"};
constexpr TnFatosClasse kFatosConsultaQtdeVTranspDet = ConsultaDe(
    kFatosQtdeVTranspDet,
    {.categoria = menu::kConsultaValeTransporte,
     .caption = "Detalhe Quantidade de Vale Transporte",
     .ordem = 0,
     .direito = TnDireitoClasse::NaoControlado,
     .web = false,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOESCVT, T.COMPET, T.DATA, T.CODIGOLINHAVT, "
            "L.NOMELINHAVT, T.QTDEPASSE, T.VALORPASSE FROM QTDEVTRANSPDET T LEFT JOIN LINHATRANSP L ON "
            "L.CODIGOLINHAVT = T.CODIGOLINHAVT ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.CODIGOESCVT, "
            "T.COMPET, T.DATA, T.CODIGOLINHAVT",
     .criarMenu = false});

constexpr const char* kCamposDaLinha[] = {"CATEGORIAVALETRANSPORTE", "LETRAVALETRANSPORTE"};

// The master row's passes and their value, for the web form's cards.
const TnTotaisQuantidade kTotais{
    .sql = "SELECT SUM(QTDEPASSE) QTDEPASSE, SUM(QTDEPASSE*VALORPASSE) VALORPASSE FROM QTDEVTRANSPDET WHERE "
           "CODIGOEMPRESA = :PCODIGOEMPRESA AND CODIGOFUNCCONTR = :PCODIGOFUNCCONTR AND CODIGOESCVT = :PCODIGOESCVT "
           "AND COMPET = :PCOMPET",
    .chaves = {{"CODIGOEMPRESA", false}, {"CODIGOFUNCCONTR", false}, {"CODIGOESCVT", false}, {"COMPET", true}},
    .membroQtde = "QTDEPASSE",
    .membroValor = "VALORPASSE"};

bool Positivo(const TnField& f) { return !f.EhNulo() && f.ComoDecimal().Sinal() > 0; }

// The total column is there from the first open, which comes before the hooks.
void AdicionarTotalDoDia(TnClientDataSet& ds) {
  if (!ds.FindField(kCampoValorPasseTotal))
    ds.AdicionarCampo(kCampoValorPasseTotal, {TnTipoCampo::FMTBCD, 0, 18, 2}, TnFieldKind::fkCalculated);
}
}  // namespace

void TnRuvDMQtdeVTranspDet::AntesConfigurar() {
  TnDMClientDataSetRescisao::AntesConfigurar();
  AdicionarTotalDoDia(nClientDataSet());
}

void TnRuvDMQtdeVTranspDet::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  // The first open ran before the hooks: its rows have no total yet.
  if (nClientDataSet().Active()) nClientDataSet().Refresh();
}

void TnRuvDMQtdeVTranspDet::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  for (const char* nome : kCamposDaLinha)
    if (TnField* f = nClientDataSet().FindField(nome)) f->ProviderFlags.inUpdate = false;
}

void TnRuvDMQtdeVTranspDet::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSetRescisao::ConfigurarAutoValor(campo);
  if (!campo && nClientDataSet().EmEdicao()) nClientDataSet().FieldByName("ORIGEMDADO").DefinirValor(TnValor(2));
}

void TnRuvDMQtdeVTranspDet::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  RotularCampoJuntado(ds, "CATEGORIAVALETRANSPORTE", "Categoria Vale Transporte");
  RotularCampoJuntado(ds, "LETRAVALETRANSPORTE", "Letra Vale Transporte");
  for (const char* nome : kCamposDaLinha) EdEnabledField(nome, false);
  TnField& total = ds.FieldByName(kCampoValorPasseTotal);
  total.DisplayLabel = "Total";
  total.DisplayFormat = "#,##0.00";
  EdVisibleField("ORIGEMDADO", false);
}

// A line typed brings its category and letter.
void TnRuvDMQtdeVTranspDet::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOLINHAVT")) return;
  const TnValores linha = EdFindValueDataSetLookup("CODIGOLINHAVT", "CATEGORIAVALETRANSPORTE;LETRAVALETRANSPORTE");
  TnClientDataSet& ds = nClientDataSet();
  for (std::size_t i = 0; i < 2; ++i)
    ds.FieldByName(kCamposDaLinha[i]).DefinirValor(i < linha.size() ? linha[i] : TnValor());
}

void TnRuvDMQtdeVTranspDet::nClientDataSetCalcFields() {
  TnDMClientDataSetRescisao::nClientDataSetCalcFields();
  TnClientDataSet& ds = nClientDataSet();
  const TnField& qtde = ds.FieldByName("QTDEPASSE");
  const TnField& valor = ds.FieldByName("VALORPASSE");
  ds.FieldByName(kCampoValorPasseTotal)
      .DefinirValor(qtde.EhNulo() || valor.EhNulo() ? TnValor()
                                                    : TnValor(valor.ComoDecimal() * TnDecimal(qtde.ComoInteger())));
}

void TnRuvDMQtdeVTranspDet::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& compet = ds.FieldByName("COMPET");
  ChecarUsuarioDaLinha(*this, "COMPET");
  TnDMClientDataSetRescisao::ValidarDado();
  if (InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")) <= 0) throw EnField("CODIGOEMPRESA", kMsgEmpresaInvalida);
  if (InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR")) <= 0) throw EnField("CODIGOFUNCCONTR", kMsgContratoInvalido);
  if (InteiroOuZero(ds.FieldByName("CODIGOLINHAVT")) <= 0) throw EnField("CODIGOLINHAVT", kMsgCodigoLinhaInvalido);
  if (compet.EhNulo()) throw EnField("COMPET", kMsgCompetenciaInvalida);
  const TnField& data = ds.FieldByName("DATA");
  if (data.EhNulo()) throw EnField("DATA", kMsgDataPassagemVazia);
  const int origem = InteiroOuZero(ds.FieldByName("ORIGEMDADO"));
  if (origem < 1 || origem > 3) throw EnField("ORIGEMDADO", kMsgOrigemDadoInvalida);
  if (InteiroOuZero(ds.FieldByName("QTDEPASSE")) <= 0) throw EnField("QTDEPASSE", kMsgQtdePasseZero);
  if (!Positivo(ds.FieldByName("VALORPASSE"))) throw EnField("VALORPASSE", kMsgValorPasseZero);
  ChecarJanelaCompetencia(compet.ComoData(), data.ComoData(), "DATA");
}

std::string TnRuvDCQtdeVTranspDet::PegarVerificaSelecao() const { return kSelecaoQtdeVTransp; }

void TnRuvDCQtdeVTranspDet::DataModuleCreate() {
  TnDMClientDataSetRescisao::DataModuleCreate();
  nClientDataSet().ReadOnly = true;
}

void TnRuvDCQtdeVTranspDet::ConfigurarTabela() {
  TnDMClientDataSetRescisao::ConfigurarTabela();
  nClientDataSet().AddIndex("Nome", "NOMELINHAVT");
}

void TnRuvDCQtdeVTranspDet::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  RotularCampoJuntado(nClientDataSet(), "NOMELINHAVT", "Nome da Linha de Transporte");
}

namespace {
void AoIniciar() { RegistrarTotaisQuantidade(kClasse, kTotais, "Qtde Passes", "Valor Passes"); }
void AoFinalizar() { RemoverTotaisQuantidade(kClasse); }
}  // namespace

}  // namespace corvane

namespace nRuvDMQtdeVTranspDet_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.aoIniciar = corvane::AoIniciar, .aoFinalizar = corvane::AoFinalizar},
                                   fw::Classe<corvane::TnRuvDMQtdeVTranspDet>(corvane::kFatosQtdeVTranspDet),
                                   fw::Classe<corvane::TnRuvDCQtdeVTranspDet>(corvane::kFatosConsultaQtdeVTranspDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMQtdeVTranspDet_U
