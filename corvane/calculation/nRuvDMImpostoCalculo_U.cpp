#include "nRuvDMImpostoCalculo_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nPaginasCampos_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nOrigemDado_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kVerificaSelecao = "CodigoEmpresa;CodigoPerCalculo";

constexpr TnFatosClasse kFatosImpostoCalculo{.categoria = menu::kCalculoImpostosPensaoOutros,
                                             .caption = kCaptionImpostoCalculo,
                                             .ordem = 10,
                                             .tabela = "IMPOSTOCALCULO",
                                             .sql = "SELECT T.* FROM IMPOSTOCALCULO T WHERE T.COMPROCESSO = '1' "
                                                    "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
                                                    "T.CODIGOPERCALCULO, T.SEQ"};
// The twin names the employee, the establishment and the organisation unit.
constexpr TnFatosClasse kFatosConsultaImpostoCalculo = ConsultaDe(
    kFatosImpostoCalculo,
    {.categoria = menu::kConsultaCalculoImpostosPensaoOutros,
     .caption = kCaptionImpostoCalculo,
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, P.NOMEFUNC, T.SEQ, T.CODIGOESTAB, "
            "E.NOMEESTAB, T.CLASSIFORGAN, O.DESCRORGAN, T.CODIGOCENTROCUSTO, T.CODIGOOUTEMP, T.CODIGOPROFTIPOAULA "
            "FROM IMPOSTOCALCULO T "
            "JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = T.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = T.CODIGOFUNCCONTR "
            "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA "
            "JOIN ESTAB E ON E.CODIGOEMPRESA = T.CODIGOEMPRESA AND E.CODIGOESTAB = T.CODIGOESTAB "
            "LEFT JOIN ORGANOGRAMA O ON O.CODIGOEMPRESA = T.CODIGOEMPRESA AND O.CODIGOESTAB = T.CODIGOESTAB "
            "AND O.CLASSIFORGAN = T.CLASSIFORGAN "
            "WHERE T.COMPROCESSO = '1' "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOPERCALCULO, T.CODIGOFUNCCONTR, T.SEQ"});
}  // namespace

// ---------------------------------------------------------------- configuration

std::string TnRuvDMImpostoCalculo::PegarVerificaSelecao() const { return kVerificaSelecao; }

void TnRuvDMImpostoCalculo::ConfigurarTabela() {
  TnRuvDMCadBase::ConfigurarTabela();
  ZerarValoresPadrao();
}

// Every amount of a new row starts at 0.
void TnRuvDMImpostoCalculo::ZerarValoresPadrao() {
  TnClientDataSet& ds = nClientDataSet();
  bool dosValores = false;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TnField& f = ds.Fields(i);
    dosValores = dosValores || IguaisSemCaixa(f.Nome(), kPrimeiroValorImpostoCalculo);
    if (dosValores && f.DataType() == TnTipoCampo::FMTBCD) GetDefinicao(f.Nome()).SetValorPadrao("0");
  }
}

// The row's place (contract, row, establishment, organisation unit, cost
// centre, other company, class type) stays above the amounts.
void TnRuvDMImpostoCalculo::DepoisConfigurar() {
  TnRuvDMCadBase::DepoisConfigurar();
  FixarCampos(*this, {"CODIGOFUNCCONTR", "SEQ", "CODIGOESTAB", "CLASSIFORGAN", "CODIGOCENTROCUSTO", "CODIGOOUTEMP",
                      "CODIGOPROFTIPOAULA"});
}

// ---------------------------------------------------------------- automatic values

void TnRuvDMImpostoCalculo::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCadBase::ConfigurarAutoValor(campo);
  if (campo) return;
  TnField& origem = nClientDataSet().FieldByName("ORIGEMDADO");
  const auto nova = static_cast<std::int16_t>(Importacao() ? kOrigemImportado : kOrigemDigitado);
  if (origem.EhNulo() || origem.ComoInteger() != nova) origem.DefinirValor(nova);
}

void TnRuvDMImpostoCalculo::nClientDataSetChange(TnField& campo) {
  TnRuvDMCadBase::nClientDataSetChange(campo);
  if (campo.Nome() == "CODIGOPERCALCULO") ChecarConfigurarCampo(campo);
}

// ---------------------------------------------------------------- lookup twin

std::string TnRuvDCImpostoCalculo::PegarVerificaSelecao() const { return kVerificaSelecao; }

void TnRuvDCImpostoCalculo::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("NOMEESTAB").SetDisplayLabel(kLegendaNomeEstabImpostoCalculo);
  GetDefinicao("DESCRORGAN").SetDisplayLabel(kLegendaDescrOrganImpostoCalculo);
  nClientDataSet().AddIndex(kOrdemNomeImpostoCalculo, "CODIGOEMPRESA;CODIGOPERCALCULO;NOMEFUNC;SEQ");
}

}  // namespace corvane

namespace nRuvDMImpostoCalculo_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMImpostoCalculo>(corvane::kFatosImpostoCalculo),
                                   fw::Classe<corvane::TnRuvDCImpostoCalculo>(corvane::kFatosConsultaImpostoCalculo));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMImpostoCalculo_U
