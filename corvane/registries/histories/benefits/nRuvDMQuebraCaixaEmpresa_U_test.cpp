#include "nRuvDMQuebraCaixaEmpresa_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMFuncExcecaoQuebraCaixa_U.h"
#include "nRuvPeriodosQuebraCaixa_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMQuebraCaixaEmpresa_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// The company's periods and a contract's exceptions keep the same chain,
// each with its own wording; the cases start with neither.
class RuvDMQuebraCaixaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"QUEBRACAIXAEMPRESA", "FUNCEXCECAOQUEBRACAIXA"});
    SelecionarDemo();
  }
  // A new period (of the contract, for the exceptions).
  std::string Incluir(TnDMClientDataSet& dm, const char* contrato, const char* inicio, const char* fim) {
    TnParesCampo campos;
    if (contrato) campos.emplace_back("CODIGOFUNCCONTR", contrato);
    campos.insert(campos.end(), {{"DATAINICIAL", inicio}, {"DATAFINAL", fim}, {"TIPOQUEBRACAIXA", "1"},
                                 {"VALORQUEBRA", "150,00"}});
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  // A new end for the period of that start.
  std::string Encerrar(TnDMClientDataSet& dm, const char* contrato, const char* inicio, const char* fim) {
    TnClientDataSet& ds = dm.nClientDataSet();
    const bool achou = contrato ? ds.Locate("CODIGOFUNCCONTR;DATAINICIAL", {TnValor(std::stoi(contrato)), TnValor(Data(inicio))})
                                : ds.Locate("DATAINICIAL", {TnValor(Data(inicio))});
    if (!achou) return "(sem período)";
    return Erro(dm, [&] {
      DigitarCampo(dm, "DATAFINAL", fim);
      dm.Gravar();
    });
  }
  // The chain's cases, in order, for a scope.
  void Cadeia(TnDMClientDataSet& dm, const char* contrato, const TnRegrasQuebraCaixa& r) {
    const auto em = [](const char* campo, const std::string& msg) { return std::string(campo) + ": " + msg; };
    struct Caso {
      bool novo;
      const char* inicio;
      const char* fim;
      std::string erro;
    };
    const std::vector<Caso> casos = {
        {true, "01/01/2025", "", ""},
        {true, "01/03/2025", "", em("DATAFINAL", r.inicioEmPeriodoAberto)},
        {true, "01/01/2025", "31/01/2025", em("DATAINICIAL", r.inicioNaoPosterior)},
        {true, "01/12/2024", "15/12/2024", em("DATAINICIAL", r.inicioNaoPosterior)},
        {false, "01/01/2025", "28/02/2025", ""},
        {true, "01/03/2025", "01/03/2025", em("DATAFINAL", kMsgFinalAntesInicioQuebraCaixa)},
        {true, "01/03/2025", "20/02/2025", em("DATAFINAL", kMsgFinalAntesInicioQuebraCaixa)},
        {true, "15/02/2025", "", em("DATAFINAL", r.inicioEmPeriodo)},
        {true, "28/02/2025", "10/03/2025", em("DATAFINAL", r.inicioEmPeriodo)},
        {true, "01/03/2025", "", ""},
        {false, "01/01/2025", "", em("DATAFINAL", std::string(kMsgFinalObrigatoriaQuebraCaixa) + "\n" +
                                                      r.finalComPosteriores)},
        {false, "01/01/2025", "01/03/2025", em("DATAFINAL", r.finalIgual)},
        {false, "01/01/2025", "15/03/2025", em("DATAFINAL", r.finalInclusa)},
        {false, "01/01/2025", "27/02/2025", ""},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.novo ? "novo " : "altera ") + c.inicio + " a " + c.fim);
      EXPECT_EQ(c.novo ? Incluir(dm, contrato, c.inicio, c.fim) : Encerrar(dm, contrato, c.inicio, c.fim), c.erro);
    }
  }
};

TEST_P(RuvDMQuebraCaixaTeste, PeriodosDaEmpresaEmCadeia) {
  auto& dm = Abrir("TnRuvDMQuebraCaixaEmpresa");
  EXPECT_EQ(dm.PegarVerificaSelecao(), "CodigoEmpresa");
  Cadeia(dm, nullptr, kRegrasQuebraCaixaEmpresa);
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, DATAINICIAL, DATAFINAL, TIPOQUEBRACAIXA, VALORQUEBRA FROM "
                   "QUEBRACAIXAEMPRESA ORDER BY 2"),
            "1,01/01/2025,27/02/2025,1,150.00;1,01/03/2025,,1,150.00;");
}

// Each contract keeps a chain of its own: Bruno may start on the dates of
// Ana's periods. The row records who typed it and when, as typed.
TEST_P(RuvDMQuebraCaixaTeste, ExcecoesPorContrato) {
  auto& dm = Abrir("TnRuvDMFuncExcecaoQuebraCaixa");
  Cadeia(dm, "1", kRegrasExcecaoQuebraCaixa);
  EXPECT_EQ(Incluir(dm, "2", "01/01/2025", ""), "");
  EXPECT_EQ(Incluir(dm, "2", "15/01/2025", ""),
            std::string("DATAFINAL: ") + kRegrasExcecaoQuebraCaixa.inicioEmPeriodoAberto);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, ORIGEMDADO FROM FUNCEXCECAOQUEBRACAIXA "
                   "ORDER BY 1, 2"),
            "1,01/01/2025,27/02/2025,2;1,01/03/2025,,2;2,01/01/2025,,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCEXCECAOQUEBRACAIXA WHERE DATAHORALCTO IS NULL OR CODIGOUSUARIO IS NULL"),
            "0;");
  // Lookups list the exceptions without the audit columns.
  auto& consulta = Abrir("TnRuvDCFuncExcecaoQuebraCaixa");
  EXPECT_EQ(consulta.nClientDataSet().FindField("ORIGEMDADO"), nullptr);
  EXPECT_EQ(consulta.nClientDataSet().RecordCount(), 3);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMQuebraCaixaTeste);

}  // namespace
}  // namespace nRuvDMQuebraCaixaEmpresa_U_test
}  // namespace corvane
