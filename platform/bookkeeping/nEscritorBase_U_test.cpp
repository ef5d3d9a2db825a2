#include "nEscritorBase_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nEscritorBase_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;

TEST(EscritorBase, GrauDeExposicaoPeloAgenteNocivo) {
  struct Caso {
    const char* agente;
    int grau;
  };
  for (const Caso& c : {Caso{"00", 1}, Caso{"15", 2}, Caso{"20", 3}, Caso{"25", 4}, Caso{" 25 ", 4}, Caso{"01", 0},
                        Caso{"", 0}})
    EXPECT_EQ(GrauExposicao(c.agente), c.grau) << c.agente;
}

TEST(EscritorBase, HoraNoFormatoDosLeiautes) {
  EXPECT_EQ(HoraHHMM(0), "0000");
  EXPECT_EQ(HoraHHMM(9 * 60 + 5), "0905");
  EXPECT_EQ(HoraHHMM(23 * 60 + 59), "2359");
}

// The reads of the base on the demo database: the municipality's national
// code, the exposure grade in force and the responsible's council.
class EscritorBaseTeste : public teste::TnTesteEscritor {
 protected:
  static void SetUpTestSuite() {
    teste::GarantirTabelasTransacao();
    teste::GarantirTabelasLotacao();
  }
  TnPedidoEvento Pedido() {
    TnPedidoEvento p;
    p.conexao = &Conexao();
    p.codigoEmpresa = 1;
    p.evento = "S-2220";
    return p;
  }
  template <typename F>
  std::string Erro(F&& f) {
    try {
      f();
    } catch (const EnGeracaoXML& e) {
      return e.what();
    }
    return "sem erro";
  }
};

TEST_P(EscritorBaseTeste, CodigoNacionalDoMunicipio) {
  const TnPedidoEvento p = Pedido();
  EXPECT_EQ(CodigoMunicipioFederal(p, "ESTAB", "SP", 1), "3550308");
  EXPECT_EQ(Erro([&] { CodigoMunicipioFederal(p, "ESTAB", "SP", 0); }),
            "Empresa 1, evento S-2220: campo ESTAB.CODIGOMUNIC não informado.");
  EXPECT_EQ(Erro([&] { CodigoMunicipioFederal(p, "ESTAB", "RJ", 1); }),
            "Empresa 1, evento S-2220: campo ESTAB.CODIGOMUNIC 1/RJ não cadastrado em MUNICIPIO.");
  ExecutarSQLDireto(Conexao(), "UPDATE MUNICIPIO SET CODIGOFEDERAL = NULL WHERE SIGLAESTADO = 'SP'");
  EXPECT_THAT(Erro([&] { CodigoMunicipioFederal(p, "ESTAB", "SP", 1); }), HasSubstr("MUNICIPIO.CODIGOFEDERAL"));
}

TEST_P(EscritorBaseTeste, GrauDeExposicaoEmVigor) {
  // The table of the contract's additional pay; the histories are not declared here.
  ExecutarSQLDireto(Conexao(), "CREATE TABLE FUNCADICIONAL (CODIGOEMPRESA SMALLINT NOT NULL, CODIGOFUNCCONTR INTEGER "
                               "NOT NULL, DATAINICIAL DATE NOT NULL, AGENTENOCIVO VARCHAR(2) NOT NULL)");
  for (const char* sql : {"INSERT INTO FUNCADICIONAL VALUES (1, 1, '2024-01-01', '00')",
                          "INSERT INTO FUNCADICIONAL VALUES (1, 1, '2025-03-01', '25')",
                          "INSERT INTO FUNCADICIONAL VALUES (1, 2, '2024-01-01', '07')"})
    ExecutarSQLDireto(Conexao(), sql);
  const TnPedidoEvento p = Pedido();
  struct Caso {
    int contrato;
    const char* data;
    int grau;
  };
  for (const Caso& c : {Caso{1, "2023-12-31", 1}, Caso{1, "2024-06-01", 1}, Caso{1, "2025-03-01", 4},
                        Caso{3, "2025-03-01", 1}}) {
    SCOPED_TRACE(std::to_string(c.contrato) + " " + c.data);
    EXPECT_EQ(GrauExposicaoNaData(p, c.contrato, *TnData::LerISO(c.data)), c.grau);
  }
  EXPECT_EQ(Erro([&] { GrauExposicaoNaData(p, 2, *TnData::LerISO("2025-01-01")); }),
            "Empresa 1, evento S-2220: campo FUNCADICIONAL.AGENTENOCIVO 07 do contrato 2 sem grau de exposição.");
}

TEST_P(EscritorBaseTeste, ConselhoProfissionalDoResponsavel) {
  for (const char* sql : {"DELETE FROM CONSELHOPROFIS", "INSERT INTO CONSELHOPROFIS VALUES (1, 'CRM')",
                          "INSERT INTO CONSELHOPROFIS VALUES (2, 'CREA')", "INSERT INTO CONSELHOPROFIS VALUES (3, 'CRF')",
                          "INSERT INTO CONSELHOPROFISEMPRESA VALUES (1, 1)",
                          "INSERT INTO CONSELHOPROFISEMPRESA VALUES (1, 3)"})
    ExecutarSQLDireto(Conexao(), sql);
  const TnPedidoEvento p = Pedido();
  const auto escrever = [&](int conselho, const char* numero, const char* uf) {
    TnDocumentoXMLEvento doc("eSocial", "urn:teste");
    auto resp = doc.Raiz().Filho("respMonit");
    EscreverConselhoProfissional(resp, p, {"MEDICO", "NUMEROCONSELHO", "UFCONSELHO", conselho, numero, uf});
    return doc.Serializar();
  };
  EXPECT_THAT(escrever(1, "123456", "sp"), HasSubstr("<respMonit><ideOC>1</ideOC><nrOC>123456</nrOC><ufOC>SP</ufOC>"));
  EXPECT_THAT(escrever(3, "9876", "RJ"),
              HasSubstr("<respMonit><ideOC>9</ideOC><dscOC>CRF</dscOC><nrOC>9876</nrOC><ufOC>RJ</ufOC>"));
  EXPECT_EQ(Erro([&] { escrever(2, "1", "SP"); }),
            "Empresa 1, evento S-2220: campo CONSELHOPROFISEMPRESA.CODIGOCONSELHO 2 não é um conselho profissional da "
            "empresa.");
  EXPECT_EQ(Erro([&] { escrever(1, "", "SP"); }),
            "Empresa 1, evento S-2220: campo MEDICO.NUMEROCONSELHO no conselho CRM não informado ou com mais de 14 "
            "caracteres.");
  EXPECT_EQ(Erro([&] { escrever(1, "1", "XX"); }),
            "Empresa 1, evento S-2220: campo MEDICO.UFCONSELHO do conselho CRM não é um estado.");
}

TAVIREL_NOS_DOIS_MOTORES(EscritorBaseTeste);

}  // namespace
}  // namespace nEscritorBase_U_test
}  // namespace bookkeeping
