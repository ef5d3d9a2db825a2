#include "nruvTipoValorFGTS_U.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane {
namespace nruvTipoValorFGTS_U_test {

using namespace fw;
using namespace bookkeeping;

namespace {

// The tpValor codes the official S-5003 layout (S-1.3) lists, in its order.
std::vector<std::int32_t> CodigosDoLeiaute() {
  std::ifstream arquivo(PastaEsquemas() + "/esocial/S-1.3/evtBasesFGTS.xsd");
  std::stringstream texto;
  texto << arquivo.rdbuf();
  const std::string xsd = texto.str();
  const auto inicio = xsd.find("<xs:element name=\"tpValor\">");
  if (inicio == std::string::npos) return {};
  const auto fim = xsd.find("</xs:element>", inicio);
  const std::string elemento = xsd.substr(inicio, fim - inicio);
  std::vector<std::int32_t> codigos;
  const std::regex valor("enumeration value=\"([0-9]+)\"");
  for (auto it = std::sregex_iterator(elemento.begin(), elemento.end(), valor); it != std::sregex_iterator(); ++it)
    codigos.push_back(std::stoi((*it)[1]));
  return codigos;
}

TEST(TipoValorFGTS, CodigosDoLeiauteS5003) {
  const std::vector<std::int32_t> leiaute = CodigosDoLeiaute();
  ASSERT_EQ(leiaute.size(), 30u);
  EXPECT_EQ(TnruvTipoValorFGTSEnum::GetValues(), leiaute);
}

TEST(TipoValorFGTS, DescricoesEConversoes) {
  struct Caso {
    std::int32_t codigo;
    TnruvTipoValorFGTS membro;
    const char* identificador;
    const char* descricao;
  };
  const Caso casos[] = {
      {11, TnruvTipoValorFGTS::nruvFGTSMensal, "nruvFGTSMensal", "11 - FGTS mensal"},
      {12, TnruvTipoValorFGTS::nruvFGTS13Salario, "nruvFGTS13Salario", "12 - FGTS 13° salário"},
      {14, TnruvTipoValorFGTS::nruvFGTSPerAnt13salario, "nruvFGTSPerAnt13salario",
       "14 - FGTS (período anterior) 13º salário"},
      {25, TnruvTipoValorFGTS::nruvFGTSPerAnt13SalarioRescisao, "nruvFGTSPerAnt13SalarioRescisao",
       "25 - FGTS (período anterior) 13º salário rescisório "},
      {50, TnruvTipoValorFGTS::nruvFGTSPerAntAvisoPrevioIndenCompenEmpregadoDoméstico,
       "nruvFGTSPerAntAvisoPrevioIndenCompenEmpregadoDoméstico",
       "50 - FGTS (período anterior) aviso prévio indenizado - Indenização compensatória do empregado doméstico"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(TnruvTipoValorFGTSEnum::ValueToEnum(c.codigo), c.membro);
    EXPECT_EQ(TnruvTipoValorFGTSEnum::GetName(c.membro, 1), c.descricao);
    EXPECT_EQ(TnruvTipoValorFGTSEnum::GetName(c.membro, 2), c.identificador);
    EXPECT_EQ(TnruvTipoValorFGTSEnum::GetName(c.membro, 0), "");
  }
  EXPECT_EQ(TnruvTipoValorFGTSEnum::ValueToEnum(19), TnruvTipoValorFGTSEnum::kInvalido);
  try {
    TnruvTipoValorFGTSEnum::ValueToEnum(-1);
    FAIL() << "-1 converteu";
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), "O Parâmetro \"-1\" passado não \r\n corresponde a um Tipo Enumerado");
  }
}

}  // namespace
}  // namespace nruvTipoValorFGTS_U_test
}  // namespace corvane
