/*
 * Checks the retification lookup twice: its menu entry, and the rows, key and captions it gives
 * once opened. The second test adds contracts to those the shared fixture provides and compares
 * the grid with a query run directly on the tables.
 */
#include "nRuvDCFuncContratoRetificacao_U.h"

#include "nPessoasContratosTeste_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/sql/nUtilSQL_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDCFuncContratoRetificacao_U_test {

using namespace fw;
namespace {

class RuvDCFuncContratoRetificacaoTeste : public teste::TnTestePessoasContratos {};

TEST(RuvDCFuncContratoRetificacao, AcaoNoMenu) {
  ConferirAcoes({{"TnRuvDCFuncContratoRetificacao", "01 Cadastros\\00 Consultas\\02 Funcionários",
                  "Contratos de Empregados - Retificação", 20, true, ""}});
}

// Every contract of the selected company, a terminated one too, with its
// person's head fields.
TEST_P(RuvDCFuncContratoRetificacaoTeste, ContratosDaEmpresaComOsEncerrados) {
  // Contract 2 ends 30 days after its admission; it must still be listed.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = DATAADM + 30 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  // The arguments are company, contract and person: person 1 gets a contract in company 2, which
  // the selection of company 1 must leave out.
  Contrato(2, 1, 1);
  auto& twin = Abrir("TnRuvDCFuncContratoRetificacao");
  EXPECT_EQ(twin.PegarTipoObjeto(), 2);
  EXPECT_EQ(twin.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
  EXPECT_EQ(twin.PegarVerificaSelecao(), "CodigoEmpresa");
  std::string linhas;
  auto& ds = twin.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next())
    linhas += ds.FieldByName("CODIGOEMPRESA").ComoString() + " " + ds.FieldByName("CODIGOFUNCCONTR").ComoString() +
              " " + ds.FieldByName("NOMEFUNC").ComoString() + ";";
  // Expected rows come from the tables, so the fixture's names are not repeated here. Ordering by
  // contract is enough, as the company is fixed.
  EXPECT_EQ(linhas, Linhas("SELECT C.CODIGOEMPRESA || ' ' || C.CODIGOFUNCCONTR || ' ' || P.NOMEFUNC FROM FUNCCONTRATO C "
                           "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = 1 "
                           "ORDER BY C.CODIGOFUNCCONTR"));
  // The fixed count keeps two equally wrong or empty lists from passing.
  EXPECT_EQ(ds.RecordCount(), 4);
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR", TnValores{TnValor(2)}));
  // Linhas ends each row with a semicolon, hence the one added after the CPF on the left.
  EXPECT_EQ(ds.FieldByName("CPFFUNC").ComoString() + ";" + ds.FieldByName("DATANASC").ComoData().ParaTextoBR() + ";",
            Linhas("SELECT CPFFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 2") + "02/11/1985;");
  // DATAADM is the one caption here that the lookup's own ConfigurarCampo sets.
  for (const auto& [campo, rotulo] :
       {std::pair{"DATAADM", "Data de Admissão"}, std::pair{"NOMEFUNC", "Nome"}, std::pair{"CPFFUNC", "CPF"},
        std::pair{"DATANASC", "Nascimento"}, std::pair{"PISFUNC", "PIS"}, std::pair{"DATACADPIS", "Cadastro PIS"},
        std::pair{"NOMESOCIAL", "Nome Social"}, std::pair{"APELIDOFUNC", "Apelido"}})
    EXPECT_EQ(ds.FieldByName(campo).DisplayLabel, rotulo) << campo;
}

TAVIREL_NOS_DOIS_MOTORES(RuvDCFuncContratoRetificacaoTeste);

}  // namespace
}  // namespace nRuvDCFuncContratoRetificacao_U_test
}  // namespace corvane
