#include "nFuncionarioINSTeste_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINS_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using namespace fw;
using namespace fw::teste;

class RuvDMFuncionarioINSTeste : public TnFuncionarioINSTeste {};

// The screen opens empty, whatever the base holds, and takes a new row.
TEST_P(RuvDMFuncionarioINSTeste, AbreVazioEAceitaUmaNovaLinha) {
  auto& dm = Cadastro();
  EXPECT_TRUE(dm.nClientDataSet().IsEmpty());
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
  EXPECT_EQ(dm.ChavePrimaria(), "CodigoEmpresa;CodigoFuncContr");
  dm.Cancelar();
}

// A new worker typed field by field as a clerk fills the screen: what the
// rules derive on the way, and the save that admits the worker.
TEST_P(RuvDMFuncionarioINSTeste, NovoFuncionarioDigitadoDoComecoAoFim) {
  const TnValor maior = PegarValorCampo("FUNCCONTRATO", "MAX(CODIGOFUNCCONTR)", "CODIGOEMPRESA = :E", {{"E", kEmpresaDemo}});
  const std::string proximo = std::to_string(maior.ComoInt64() + 1);
  auto& dm = Cadastro();
  const std::string erro = Erro(dm, [&] {
    DigitarNovoFuncionario(dm);
    const TnClientDataSet& ds = dm.nClientDataSet();
    auto texto = [&](const char* campo) { return ds.FieldByName(campo).DisplayText(); };
    EXPECT_EQ(texto("CODIGOFUNCCONTR"), proximo);
    EXPECT_EQ(texto("MATRICULAESOCIAL"), proximo);
    EXPECT_EQ(texto("CPFFUNC"), "529.982.247-25");
    // The union's agreement gives the experience term; its ends follow.
    EXPECT_EQ(texto("DIACONTREXP"), "45");
    EXPECT_EQ(texto("DIAPRORROGCONTREXP"), "45");
    EXPECT_EQ(texto("DATACONTREXP1"), "15/04/2026");
    EXPECT_EQ(texto("DATACONTREXP2"), "30/05/2026");
    // The admission opens the FGTS option and the first acquisition period.
    EXPECT_EQ(texto("DATAOPCAOFGTS"), "02/03/2026");
    EXPECT_EQ(texto("DATAINPERAQUIS"), "02/03/2026");
    EXPECT_EQ(texto("CATEGESOCIAL"), "101");
    EXPECT_EQ(ds.FieldByName("DESCCONTRIBSIND").ComoString(), "0");
    EXPECT_FALSE(ds.FieldByName("DESCRTIPOJORNADA").EhNulo());
    dm.Gravar();
  });
  EXPECT_EQ(erro, "");
  EXPECT_EQ(Linhas("SELECT F.NOMEFUNC, C.DATAADM FROM FUNCCONTRATO C JOIN FUNCPESSOA F ON F.CODIGOFUNCPESSOA = "
                   "C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOFUNCCONTR = " + proximo),
            "Fernanda Alves,02/03/2026;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncionarioINSTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINS_U_test
}  // namespace corvane::teste
