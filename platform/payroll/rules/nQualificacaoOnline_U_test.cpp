#include "nQualificacaoOnline_U.h"

#include <gtest/gtest.h>

#include <string>

namespace payroll {
namespace nQualificacaoOnline_U_test {
namespace {

TEST(QualificacaoOnlineTest, EtapasDeDezPessoas) {
  const std::pair<int, int> casos[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {25, 3}};
  for (auto [pessoas, etapas] : casos) EXPECT_EQ(CalcularTotalEtapas(pessoas), etapas) << pessoas;
}

struct CasoNome {
  const char* nome;
  const char* enviado;
};

TEST(QualificacaoOnlineTest, NomePreparadoParaAPagina) {
  const CasoNome casos[] = {
      {"JOÃO D'ÁVILA", "JOAO DAVILA"},
      {"Ana Souza", "Ana Souza"},             // nothing to change: sent as it is
      {"Ana  Souza", "Ana Souza"},            // double blanks reduced
      {"MARIA   DA  SILVA", "MARIA DA SILVA"},  // runs of blanks never join the words
      {"José-Carlos (Filho)", "JoseCarlos Filho"},
      {"Ñandú Çaã", "Nandu Caa"},
      {"Pedro 2º", "Pedro 2"},
  };
  for (const CasoNome& c : casos) EXPECT_EQ(PrepararNome(c.nome), c.enviado) << c.nome;
}

struct CasoResultado {
  std::vector<std::string> mensagens;
  std::vector<std::string> orientacoes;
  int status;
};

TEST(QualificacaoOnlineTest, StatusPeloTextoDaPagina) {
  const CasoResultado casos[] = {
      {{"Os dados estão corretos."}, {}, 1},
      {{"Dados CORRETOS"}, {}, 1},
      {{"Os dados estão corretos.", "Verifique os dados digitados"}, {}, 2},
      {{"O nome informado diverge do Cadastro CPF."}, {"Procure a Receita Federal"}, 2},
      {{}, {}, 2},
  };
  for (const CasoResultado& c : casos) {
    TnQualificacao q;
    q.mensagens = c.mensagens;
    q.orientacoes = c.orientacoes;
    EXPECT_EQ(AvaliarResultado(q).status, c.status) << (c.mensagens.empty() ? "" : c.mensagens[0]);
  }
  TnQualificacao q{"", "", {"A", "B"}, {"C"}};
  EXPECT_EQ(AvaliarResultado(q).observacao, "A\r\nB\r\n\r\nOrientação:\r\n\r\nC\r\n");
}

TEST(QualificacaoOnlineTest, TabelaDeResultadosLida) {
  TnRuvConvHtmlToXmleSocialQualif conv;
  conv.ConverterHtml(
      "<html><body><table id='resultado'><tr><th>CPF</th><th>Nascimento</th></tr>"
      "<tr><td>123.456.789-09</td><td>14/05/1990</td><td>Os dados estão corretos.</td><td></td></tr>"
      "<TR><TD> 987.654.321-00 </TD><TD>02/11/1985</TD><TD>O nome informado diverge<br>Verifique os dados "
      "digitados</TD><TD>Procure a Receita&nbsp;Federal</TD></TR></table></body></html>");
  ASSERT_EQ(conv.Lista().size(), 2u);
  EXPECT_EQ(conv.Lista()[0].cpf, "123.456.789-09");
  EXPECT_EQ(conv.Lista()[0].dataNascimento, "14/05/1990");
  EXPECT_TRUE(conv.Lista()[0].orientacoes.empty());
  const TnQualificacao& b = conv.Lista()[1];
  EXPECT_EQ(b.cpf, "987.654.321-00");
  ASSERT_EQ(b.mensagens.size(), 2u);
  EXPECT_EQ(b.mensagens[1], "Verifique os dados digitados");
  ASSERT_EQ(b.orientacoes.size(), 1u);
  EXPECT_EQ(b.orientacoes[0], "Procure a Receita Federal");
  TeSocialQualificacaoOnline r;
  r.PreencherDe(b);
  EXPECT_EQ(r.nome, 1);
  EXPECT_EQ(r.nis, 0);
  EXPECT_EQ(r.dataNascimento, 0);
}

}  // namespace
}  // namespace nQualificacaoOnline_U_test
}  // namespace payroll
