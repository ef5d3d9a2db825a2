#include "nCondicoesContratoPeriodo_U.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/values/nData_U.h"

namespace payroll {
namespace nCondicoesContratoPeriodo_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData D(const char* texto) { return *TnData::LerBR(texto); }

// Contracts admitted and dismissed around March 2025.
class CondicoesContratoPeriodoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"FUNCCONTRATO"});
    Contrato(1, "01/01/2024", nullptr);       // active
    Contrato(2, "01/01/2024", "28/02/2025");  // left before March
    Contrato(3, "01/01/2024", "01/03/2025");  // left on March's first day
    Contrato(4, "31/03/2025", nullptr);       // admitted on March's last day
    Contrato(5, "01/04/2025", nullptr);       // admitted after March
    Contrato(6, "01/01/2024", "15/05/2025");  // left after March
  }
  void Contrato(int codigo, const char* admissao, const char* demissao) {
    std::map<std::string, TnValor> colunas = {{"CODIGOEMPRESA", TnValor(static_cast<std::int16_t>(1))},
                                              {"CODIGOFUNCCONTR", TnValor(codigo)},
                                              {"CODIGOFUNCPESSOA", TnValor(codigo)},
                                              {"DATAADM", TnValor(D(admissao))}};
    if (demissao) colunas.emplace("DATADEM", TnValor(D(demissao)));
    fw::teste::InserirLinhaMinima(Conexao(), "FUNCCONTRATO", colunas);
  }
  std::string Contratos(const std::string& condicao, const TnParametros& p) {
    auto linhas = Conexao().Abrir("SELECT F.CODIGOFUNCCONTR FROM FUNCCONTRATO F WHERE " + condicao +
                                      " ORDER BY F.CODIGOFUNCCONTR",
                                  p);
    std::string s;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) s += linhas->FieldByName("CODIGOFUNCCONTR").ComoString() + ";";
    return s;
  }
};

// The contracts of March 2025: every one not dismissed before the 1st and
// admitted by the 31st; the dates are bound, not written into the text.
TEST_P(CondicoesContratoPeriodoTeste, ContratosDoPeriodo) {
  TnParametros p;
  const std::string dem = SQLDemFunc("F", D("01/03/2025"), D("31/03/2025"), p);
  const std::string adm = SQLAdmFunc("F", D("31/03/2025"), p);
  EXPECT_EQ(dem, "(F.DATADEM IS NULL OR F.DATADEM >= :pDemFuncIni)");
  EXPECT_EQ(adm, "F.DATAADM <= :pAdmFunc");
  EXPECT_EQ(Contratos(dem, p), "1;3;4;5;6;");
  EXPECT_EQ(Contratos(adm, p), "1;2;3;4;6;");
  EXPECT_EQ(Contratos(dem + " AND " + adm, p), "1;3;4;6;");
  EXPECT_THROW(SQLAdmFunc("F; DROP", D("31/03/2025"), p), std::invalid_argument);
  EXPECT_THROW(SQLDemFunc("", D("01/03/2025"), D("31/03/2025"), p), std::invalid_argument);
}

TAVIREL_NOS_DOIS_MOTORES(CondicoesContratoPeriodoTeste);

}  // namespace
}  // namespace nCondicoesContratoPeriodo_U_test
}  // namespace payroll
