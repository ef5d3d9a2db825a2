#include "nConsultaPortaleSocial_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace bookkeeping {
namespace nConsultaPortaleSocial_U_test {

using namespace fw::teste;

namespace {

using ::testing::HasSubstr;

constexpr const char* kRecibo = "1.2.0000000000000000123";
constexpr const char* kRecibo2 = "1.1.0000000000000000456";

std::vector<std::string> Admissao(std::string recibo, std::string cpf, std::string data = "01/03/2024") {
  return {"DADOSADMISSAO", std::move(recibo), std::move(cpf), "MARIA DA SILVA", "NULL", std::move(data),
          "15/03/2024", "Original"};
}

std::string Recusa(IConsultaPortaleSocial& consulta, const std::vector<std::string>& linha) {
  try {
    consulta.AdicionarLinha(linha);
  } catch (const EConsultaPortal& e) {
    return e.what();
  }
  return "";
}

TEST(ConsultaPortaleSocialTeste, ReciboNaFormaOficial) {
  EXPECT_TRUE(EhReciboESocial(kRecibo));
  for (const char* errado : {"", "2.2.0000000000000000123", "1.2.000000000000000012", "1.2.00000000000000001234",
                             "1.x.0000000000000000123", "1.2-0000000000000000123", "1.2.000000000000000012a"})
    EXPECT_FALSE(EhReciboESocial(errado)) << errado;
}

TEST(ConsultaPortaleSocialTeste, CadaReferenciaTemSuaClasse) {
  ASSERT_EQ(LeiautesConsultaPortal().size(), 12u);
  for (const TnLeiauteConsultaPortal& l : LeiautesConsultaPortal()) {
    EXPECT_NE(CriarConsultaPortaleSocial(l.referencia, 1), nullptr) << l.referencia;
    EXPECT_STREQ(l.posicoes[static_cast<std::size_t>(l.posicaoRecibo)].coluna, "RECIBO") << l.referencia;
  }
  EXPECT_EQ(CriarConsultaPortaleSocial("DESLIGAMENTO", 1), nullptr);
  EXPECT_EQ(TAdmissaoeSocial(3).Leiaute().referencia, std::string("ADMISSAO"));
  EXPECT_EQ(TAfastamentoeSocial(3).CodigoEmpresa(), 3);
}

// What a page notifies is checked field by field; a refused row leaves the
// rows held as they were.
TEST(ConsultaPortaleSocialTeste, RecusaCamposInvalidos) {
  struct Caso {
    std::vector<std::string> linha;
    const char* erro;  // empty: accepted
  };
  const Caso casos[] = {
      {Admissao(kRecibo, "529.982.247-25"), ""},
      {Admissao(kRecibo, "52998224725"), ""},
      {Admissao(kRecibo, "529.982.247-26"), "CPF inválido em ADMISSAO: ***.***.***-26"},
      {Admissao(kRecibo, "111.111.111-11"), "CPF inválido"},
      {Admissao(kRecibo, "5299822472"), "CPF inválido"},
      {Admissao(kRecibo, "529.982.247-25<script>"), "CPF inválido"},
      {Admissao(kRecibo, "529.982.247-25", "31/02/2024"), "Data inválida em ADMISSAO (DATAADM)"},
      {Admissao(kRecibo, "529.982.247-25", "2024-03-01"), "Data inválida"},
      {Admissao("1.2.123", "529.982.247-25"), "Recibo inválido em ADMISSAO"},
      {Admissao("NULL", "529.982.247-25"), "Recibo inválido"},
      {{"DADOSADMISSAO", kRecibo}, "Linha de ADMISSAO com 2 campos; esperados 7 ou 8"},
      {{"DADOSADMISSAO", kRecibo, "529.982.247-25", "X", "NULL", "NULL", "NULL", "Qualquer"}, "Complemento inválido"},
      // Absent values and the typed form without a marker are accepted.
      {{"DADOSADMISSAO", kRecibo, "NULL", "X", "", "NULL", "NULL"}, ""},
  };
  TnConsultaPortaleSocial consulta(*LeiauteConsultaPortal("ADMISSAO"), 1);
  int aceitas = 0;
  for (const Caso& caso : casos) {
    const std::string erro = Recusa(consulta, caso.linha);
    if (*caso.erro == '\0') {
      EXPECT_EQ(erro, "") << caso.linha.at(2);
      ++aceitas;
    } else {
      EXPECT_THAT(erro, HasSubstr(caso.erro));
    }
    EXPECT_EQ(consulta.QuantidadeLinhas(), aceitas);
  }
}

TEST(ConsultaPortaleSocialTeste, TextosCortadosNaColunaECPFFormatado) {
  TAfastamentoeSocial consulta(1);
  consulta.AdicionarLinha({"DADOSAFASTAMENTO", "AFASTAMENTO", kRecibo, std::string(250, 'M'), "10/01/2024", "NULL",
                           "  529.982.247-25 - JOÃO  ", "15/01/2024", "Retificado"});
  TAdmissaoeSocial admissao(1);
  admissao.AdicionarLinha(Admissao(kRecibo, "52998224725"));
  const auto valor = [](const TnConsultaPortaleSocial& c, const std::string& coluna) {
    for (const auto& v : c.Linhas().at(0))
      if (v.coluna == coluna) return v.texto;
    return std::string("(ausente)");
  };
  EXPECT_EQ(valor(consulta, "MOTIVOAFASTAMENTO"), std::string(200, 'M'));
  EXPECT_EQ(valor(consulta, "FIMAFASTAMENTO"), "");
  EXPECT_EQ(valor(consulta, "NOME"), "529.982.247-25 - JOÃO");
  EXPECT_EQ(valor(consulta, "COMPLEMENTO"), "Retificado");
  EXPECT_EQ(valor(admissao, "CPF"), "529.982.247-25");
}

class ConsultaPortaleSocialBancoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALCONSULTARECIBO"});
  }
};

// Each kind writes under its own sequence; a receipt the company already has
// for the kind is not written again, and the rows held are forgotten.
TEST_P(ConsultaPortaleSocialBancoTeste, GravaAsLinhasDaEmpresa) {
  TAdmissaoeSocial admissao(1);
  admissao.AdicionarLinha(Admissao(kRecibo, "529.982.247-25"));
  admissao.AdicionarLinha(Admissao(kRecibo2, "529.982.247-25"));
  EXPECT_EQ(admissao.Gravar(), 2);
  EXPECT_EQ(admissao.QuantidadeLinhas(), 0);
  admissao.AdicionarLinha(Admissao(kRecibo, "529.982.247-25"));
  EXPECT_EQ(admissao.Gravar(), 0);
  TAfastamentoeSocial afastamento(1);
  afastamento.AdicionarLinha(
      {"DADOSAFASTAMENTO", "AFASTAMENTO", kRecibo, "Doença", "10/01/2024", "NULL", "JOÃO", "15/01/2024"});
  EXPECT_EQ(afastamento.Gravar(), 1);
  TAdmissaoeSocial outra(2);
  outra.AdicionarLinha(Admissao(kRecibo, "529.982.247-25"));
  EXPECT_EQ(outra.Gravar(), 1);
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, REFERENCIA, SEQ, RECIBO, CPF, DATAOPCAOFGTS, DATAADM, DATAEVENTO, "
                   "COMPLEMENTO FROM ESOCIALCONSULTARECIBO ORDER BY CODIGOEMPRESA, REFERENCIA, SEQ"),
            "1,ADMISSAO,1,1.2.0000000000000000123,529.982.247-25,,01/03/2024,15/03/2024,Original;"
            "1,ADMISSAO,2,1.1.0000000000000000456,529.982.247-25,,01/03/2024,15/03/2024,Original;"
            "1,AFASTAMENTO,1,1.2.0000000000000000123,,,,15/01/2024,;"
            "2,ADMISSAO,1,1.2.0000000000000000123,529.982.247-25,,01/03/2024,15/03/2024,Original;");
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaPortaleSocialBancoTeste);

}  // namespace
}  // namespace nConsultaPortaleSocial_U_test
}  // namespace bookkeeping
