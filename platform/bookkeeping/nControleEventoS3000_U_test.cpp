#include "nControleEventoS3000_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "nCompactacaoXML_U.h"
#include "nControleEventoeSocial_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nExclusaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornosTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace bookkeeping {
namespace nControleEventoS3000_U_test {

using namespace fw;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(RegrasExclusaoS3000, EventosQueOS3000Exclui) {
  struct Caso {
    const char* evento;
    bool excluivel;
  };
  const Caso casos[] = {
      {"S-2190", true},  {"S-2200", true},  {"S-2230", true},  {"S-2299", true},  {"S-2300", true},
      {"S-2420", true},  {"S-8200", true},  {"S-8299", true},  {"S-1200", true},  {"S-1210", true},
      {"S-1260", true},  {"S-1270", true},  {"S-1280", true},  {"S-1000", false}, {"S-1005", false},
      {"S-1010", false}, {"S-1298", false}, {"S-1299", false}, {"S-3000", false}, {"S-3500", false},
      {"S-5001", false}, {"S-2500", false}, {"R-4010", false}, {"", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.evento);
    EXPECT_EQ(TnRegrasExclusaoS3000::Excluivel(c.evento), c.excluivel);
    if (c.excluivel) {
      EXPECT_NO_THROW(TnRuveSocialControleEventoS3000::ValidarExclusaoEventoLeiauteSimplicado(1, c.evento));
    } else {
      try {
        TnRuveSocialControleEventoS3000::ValidarExclusaoEventoLeiauteSimplicado(1, c.evento);
        ADD_FAILURE() << "não recusou";
      } catch (const EnExclusaoEvento& e) {
        EXPECT_THAT(e.what(), HasSubstr(std::string("o evento ") + c.evento + " não pode ser excluído"));
      }
    }
  }
  // Every table event of the catalogue is refused with its own reason.
  for (const auto& c : CatalogoEventos()) {
    if (c.EhEventoTabela()) {
      EXPECT_FALSE(TnRegrasExclusaoS3000::Excluivel(c.codigo)) << c.codigo;
    }
  }
  EXPECT_THROW(
      {
        try {
          TnRuveSocialControleEventoS3000::ValidarExclusaoEventoLeiauteSimplicado(1, "S-1010");
        } catch (const EnExclusaoEvento& e) {
          EXPECT_THAT(e.what(), HasSubstr("evento de tabela"));
          throw;
        }
      },
      EnExclusaoEvento);
}

TEST(RegrasExclusaoS3000, GruposDoLeiaute) {
  EXPECT_TRUE(TnRegrasExclusaoS3000::ComTrabalhador("S-2200"));
  EXPECT_TRUE(TnRegrasExclusaoS3000::ComTrabalhador("S-1210"));
  EXPECT_FALSE(TnRegrasExclusaoS3000::ComTrabalhador("S-1260"));
  EXPECT_TRUE(TnRegrasExclusaoS3000::ComFolha("S-1260"));
  EXPECT_TRUE(TnRegrasExclusaoS3000::ComFolha("S-1300"));
  EXPECT_FALSE(TnRegrasExclusaoS3000::ComFolha("S-2200"));
  for (const char* e : {"S-1200", "S-1202", "S-1207", "S-1280", "S-1300"})
    EXPECT_TRUE(TnRegrasExclusaoS3000::ComIndApuracao(e)) << e;
  EXPECT_FALSE(TnRegrasExclusaoS3000::ComIndApuracao("S-1210"));
}

class ControleEventoS3000Teste : public teste::TnTesteExclusao {
 protected:
  TnESocial& ESocial() { return eSocialRuv(Contexto()); }
  // The list the screens hand over: the company's transactions by code.
  std::unique_ptr<TnClientDataSet> Lista(const std::string& codigos) {
    auto lista = Conexao().Abrir(
        "SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND "
        "CODIGOESOCIALTRANSACAO IN (" + codigos + ") ORDER BY CODIGOESOCIALTRANSACAO");
    lista->First();
    return lista;
  }
  std::int64_t Preparar(std::int64_t codigo) {
    TnRuveSocialControleEventoS3000 s3000(ESocial());
    const auto novas = s3000.PrepararEventoS3000Manualmente(*Lista(std::to_string(codigo)));
    EXPECT_EQ(novas.size(), 1u);
    return novas.empty() ? 0 : novas.front();
  }
};

TEST_P(ControleEventoS3000Teste, ExclusaoDeAdmissaoProcessadaValida) {
  AdmissaoProcessada(10);
  const std::int64_t s3000 = Preparar(10);
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAOEXC, CPFFUNC, CODIGOFUNCCONTR FROM ESOCIALDADOSS3000 "
                   "WHERE CODIGOESOCIALTRANSACAO = " + std::to_string(s3000)),
            "10,12345678909,5;");
  EXPECT_EQ(Linhas("SELECT EVENTO, STATUS, OPERACAO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = " +
                   std::to_string(s3000)),
            "S-3000,0,1;");
  const std::string xml = Gerar("S-3000", s3000);
  EXPECT_THAT(xml, HasSubstr("<infoExclusao><tpEvento>S-2200</tpEvento><nrRecEvt>1.1.0000000000000000001</nrRecEvt>"
                             "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador></infoExclusao>"));
  EXPECT_THAT(xml, Not(HasSubstr("ideFolhaPagto")));
}

TEST_P(ControleEventoS3000Teste, ExclusaoDeRemuneracaoLevaPeriodoEIndicativo) {
  struct Caso {
    int indApuracao;
    const char* grupo;
  };
  const Caso casos[] = {{1, "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2024-04</perApur></ideFolhaPagto>"},
                        {2, "<ideFolhaPagto><indApuracao>2</indApuracao><perApur>2024</perApur></ideFolhaPagto>"}};
  std::int64_t codigo = 20;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.indApuracao);
    Transacao(++codigo, "S-1200", kStatusProcessadoAdvertencia, "1.1.0000000000000000002");
    Conexao().Executar("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "
                       "INDAPURACAO) VALUES (1, :T, :C, '123.456.789-09', :I)",
                       {{"T", codigo}, {"C", TnData::DeAnoMesDia(2024, 4, 1)}, {"I", c.indApuracao}});
    const std::string xml = Gerar("S-3000", Preparar(codigo));
    EXPECT_THAT(xml, HasSubstr("<tpEvento>S-1200</tpEvento>"));
    EXPECT_THAT(xml, HasSubstr("<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>" +
                               std::string(c.grupo)));
  }
}

TEST_P(ControleEventoS3000Teste, RecusasNaoGravamNada) {
  AdmissaoProcessada(10);
  Transacao(11, "S-2230", kStatusAgendada);                        // not processed
  Transacao(12, "S-1010", kStatusProcessado, "1.1.0000000000000000003");  // a table event
  Transacao(13, "S-2230", kStatusProcessado);                      // no receipt
  TnRuveSocialControleEventoS3000 s3000(ESocial());
  for (const char* codigo : {"11", "12", "13"}) {
    SCOPED_TRACE(codigo);
    EXPECT_THROW(s3000.PrepararEventoS3000Manualmente(*Lista(codigo)), EnExclusaoEvento);
  }
  // A list row whose transaction is gone.
  auto lista = Lista("10");
  Conexao().Executar("DELETE FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10");
  EXPECT_THROW(s3000.PrepararEventoS3000Manualmente(*lista), EnExclusaoEvento);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALDADOSS3000"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-3000'"), "0;");
}

TEST_P(ControleEventoS3000Teste, LinhasMarcadasUmaRecusaNaoGravaNenhuma) {
  AdmissaoProcessada(10);
  Transacao(11, "S-2230", kStatusAgendada);
  auto lista = Conexao().Abrir(
      "SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, '1' AS SELECIONADO FROM ESOCIALTRANSACAO "
      "WHERE CODIGOESOCIALTRANSACAO IN (10, 11) ORDER BY CODIGOESOCIALTRANSACAO");
  TnRuveSocialControleEventoS3000 s3000(ESocial());
  EXPECT_THROW(s3000.PrepararEventoS3000Manualmente(*lista), EnExclusaoEvento);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-3000'"), "0;");
}

TEST_P(ControleEventoS3000Teste, ExclusaoEmAndamentoAteSerProcessada) {
  AdmissaoProcessada(10);
  const std::int64_t s3000 = Preparar(10);
  TnRuveSocialControleEventoS3000 controle(ESocial());
  for (int status : {kStatusAgendada, kStatusValidada, kStatusEnviada}) {
    SCOPED_TRACE(status);
    Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOESOCIALTRANSACAO = :T",
                       {{"S", status}, {"T", s3000}});
    EXPECT_TRUE(controle.TemExclusaoEmAndamento(1, 10, false));
    EXPECT_THROW(controle.TemExclusaoEmAndamento(1, 10, true), EnExclusaoEvento);
    EXPECT_THROW(controle.PrepararEventoS3000Manualmente(*Lista("10")), EnExclusaoEvento);
  }
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 8 WHERE CODIGOESOCIALTRANSACAO = :T", {{"T", s3000}});
  EXPECT_FALSE(controle.TemExclusaoEmAndamento(1, 10, true));
  EXPECT_FALSE(controle.TemExclusaoEmAndamento(1, 11, true));
}

TEST_P(ControleEventoS3000Teste, S3000ProcessadoDeixaOExcluidoExcluido) {
  AdmissaoProcessada(10);
  const std::int64_t s3000 = Preparar(10);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 7 WHERE CODIGOESOCIALTRANSACAO = :T", {{"T", s3000}});
  TneSocialControleEvento retorno(Conexao());
  retorno.codigoEmpresa = 1;
  retorno.codigoTransacao = 10;  // the answer of another event leaves the admission alone
  retorno.evento = "S-2200";
  retorno.xmlRetorno = teste::RetornoEventoTeste(201, "1.1.0000000000000000001");
  retorno.ProcessarRetorno();
  EXPECT_EQ(Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10"), "8;");

  retorno.codigoTransacao = s3000;
  retorno.evento = "S-3000";
  retorno.xmlRetorno = teste::RetornoEventoTeste(401, "");
  retorno.ProcessarRetorno();  // refused: nothing excluded yet
  EXPECT_EQ(Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10"), "8;");
  retorno.xmlRetorno = teste::RetornoEventoTeste(201, "1.1.0000000000000000009");
  EXPECT_EQ(retorno.ProcessarRetorno(), kStatusProcessado);
  EXPECT_EQ(Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 10"), "9;");
}

TEST_P(ControleEventoS3000Teste, AdmissaoComPreliminarProcessada) {
  AdmissaoProcessada(10);
  Transacao(30, "S-2190", kStatusProcessado, "1.1.0000000000000000004");
  Transacao(31, "S-2190", kStatusRejeitada);
  for (std::int64_t t : {30, 31})
    Conexao().Executar("INSERT INTO ESOCIALDADOSS2190 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CPFFUNC, DATAADM, "
                       "MATRICULAESOCIAL, CODIGOFUNCCONTR) VALUES (1, :T, '12345678909', :D, 'M-5', 5)",
                       {{"T", t}, {"D", TnData::DeAnoMesDia(2024, 3, 1)}});
  TnRuveSocialControleEventoS3000 controle(ESocial());
  const TnExclusaoS2190Relacionada r = controle.ValidarExclusaoEventoLeiauteSimplicadoNT062022(*Lista("10"));
  EXPECT_TRUE(r.excluir);
  EXPECT_FALSE(r.pular);
  EXPECT_EQ(r.cpf, "12345678909");
  EXPECT_EQ(r.matricula, "M-5");
  EXPECT_EQ(r.contrato, 5);
  auto s2190 = TnRuveSocialGravarEventoS2190::PegarDataSetTransacaoS2190Processado(Conexao(), 1, r.cpf, r.matricula,
                                                                                  r.contrato);
  ASSERT_EQ(s2190->RecordCount(), 1);
  EXPECT_EQ(s2190->FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64(), 30);
  // The preliminary admission's exclusion names its CPF.
  s2190->First();
  const auto novas = controle.PrepararEventoS3000Manualmente(*s2190);
  ASSERT_EQ(novas.size(), 1u);
  EXPECT_THAT(Gerar("S-3000", novas.front()), HasSubstr("<tpEvento>S-2190</tpEvento>"));

  // Another event, or an admission without a processed preliminary one, asks nothing.
  Transacao(40, "S-2230", kStatusProcessado, "1.1.0000000000000000005");
  EXPECT_FALSE(controle.ValidarExclusaoEventoLeiauteSimplicadoNT062022(*Lista("40")).excluir);
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = 9 WHERE CODIGOESOCIALTRANSACAO = 30");
  EXPECT_FALSE(controle.ValidarExclusaoEventoLeiauteSimplicadoNT062022(*Lista("10")).excluir);
}

TEST_P(ControleEventoS3000Teste, GeracaoSemDadosOuComExcluidoInvalido) {
  // No key row: nothing to send.
  Transacao(50, "S-3000", kStatusAgendada);
  TnControleXMLeSocial controle;
  controle.SetCodigoEmpresa(1);
  EXPECT_EQ(controle.GerarXML(50, "S-3000", kOperacaoInclusao), "");
  // A key row naming a transaction that is gone, or one without a CPF.
  Conexao().Executar("INSERT INTO ESOCIALDADOSS3000 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOESOCIALTRANSACAOEXC) "
                     "VALUES (1, 50, 77)");
  EXPECT_THROW(controle.GerarXML(50, "S-3000", kOperacaoInclusao), EnGeracaoXML);
  Transacao(77, "S-2230", kStatusProcessado, "1.1.0000000000000000006");
  EXPECT_THROW(controle.GerarXML(50, "S-3000", kOperacaoInclusao), EnGeracaoXML);
}

TAVIREL_NOS_DOIS_MOTORES(ControleEventoS3000Teste);

}  // namespace
}  // namespace nControleEventoS3000_U_test
}  // namespace bookkeeping
