#include "nRuvDMFuncPix_U.h"

#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kSQLFuncPixCelular = "FuncPixCelular";  // (company, contract) the worker's mobile
constexpr const char* kTextoFuncPixCelular =
    "SELECT P.DDDCELULAR, P.NUMEROCELULAR FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
    "C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = :CODIGOEMPRESA AND C.CODIGOFUNCCONTR = :CODIGOFUNCCONTR";

constexpr TnFatosClasse kFatosFuncPix{.categoria = menu::kFuncionariosCadastros,
                                      .caption = "Cadastro do PIX",
                                      .ordem = 80,
                                      .tabela = "FUNCPIX",
                                      .sql = "SELECT T.* FROM FUNCPIX T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR"};
constexpr TnFatosClasse kFatosConsultaFuncPix =
    ConsultaDe(kFatosFuncPix, {.categoria = menu::kHistoricosRaiz,
                               .caption = "Consulta do PIX",
                               .ordem = 130,
                               .direito = TnDireitoClasse::NaoControlado,
                               .web = false,
                               .sql =
                                   "SELECT T.* FROM FUNCPIX T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, "
                                   "T.TIPOCHAVEPIX",
                               .criarMenu = false});

// BUSCACPFPIX(contract, key type, company).
TnValor BuscaChavePix(const TnArgumentosExpressao& args, ITnLinhaExpressao&) {
  if (!ArgTemValor(args, 0) || !ArgTemValor(args, 1) || !ArgTemValor(args, 2)) return {};
  return ChavePixProposta(static_cast<int>(ArgInteiro(args, 2)), static_cast<int>(ArgInteiro(args, 0)),
                          ArgTexto(args, 1));
}

void AoIniciarFuncPix() { FieldExpressionFunctions().RegisterFunction("BUSCACPFPIX", BuscaChavePix); }
void AoFinalizarFuncPix() { FieldExpressionFunctions().UnregisterFunction("BUSCACPFPIX"); }

}  // namespace

TnValor ChavePixProposta(int empresa, int contrato, const std::string& tipoChave) {
  if (tipoChave != kChavePixTelefone) return {};
  auto pessoa = ExecutarSQL(kSQLFuncPixCelular, {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}}, 1);
  if (pessoa->IsEmpty()) return {};
  const int ddd = InteiroOuZero(pessoa->FieldByName("DDDCELULAR"));
  const int numero = InteiroOuZero(pessoa->FieldByName("NUMEROCELULAR"));
  if (ddd <= 0 || numero <= 0) return {};
  return TnValor(std::to_string(ddd) + std::to_string(numero));
}

void TnRuvDMFuncPix::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ValidarTipoChavePIX();
}

void TnRuvDMFuncPix::ValidarTipoChavePIX() {
  const TnClientDataSet& ds = nClientDataSet();
  if (InteiroOuZero(ds.FieldByName("TIPOPIX")) == kTipoPixTransferencia &&
      ds.FieldByName("TIPOCHAVEPIX").ComoString() == kChavePixNaoSeAplica)
    throw std::runtime_error(kMsgTipoChavePixNaoSeAplica);
}

}  // namespace corvane

namespace nRuvDMFuncPix_U {
namespace {
const fw::TnUnidadeModulo kUnidade({.sqls = {{corvane::kSQLFuncPixCelular, corvane::kTextoFuncPixCelular}},
                                    .aoIniciar = corvane::AoIniciarFuncPix,
                                    .aoFinalizar = corvane::AoFinalizarFuncPix},
                                   fw::Classe<corvane::TnRuvDMFuncPix>(corvane::kFatosFuncPix),
                                   fw::Classe<corvane::TnRuvDCFuncPix>(corvane::kFatosConsultaFuncPix));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncPix_U
