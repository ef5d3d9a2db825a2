#include "nfrmeSocialQualifOnline_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nfrmeSocialQualifOnline_U_test {

using namespace fw;
using namespace payroll;
namespace {

TnElementoPagina Elemento(std::string id, std::string nome = {}, std::string tag = {}, std::string texto = {}) {
  TnElementoPagina e;
  e.id = std::move(id);
  e.nome = std::move(nome);
  e.tag = std::move(tag);
  e.texto = texto;
  e.html = std::move(texto);
  return e;
}

// The government's page as the form sees it: the persons added in a step
// come back in its result table with the messages given per CPF.
class TnPaginaFalsa : public ITnPaginaWeb {
 public:
  std::vector<long> respostas;                  // navigation answers in turn, then kNavegacaoOk
  std::map<std::string, std::string> mensagens;  // by CPF; absent: "Os dados estão corretos."
  std::string codigoCerto = "K7Q2";
  int figuras = 0;
  std::vector<std::vector<std::string>> nomesPorEtapa;

  long Navegar(const std::string&) override {
    ++navegacoes;
    if (!respostas.empty()) {
      const long r = respostas.front();
      respostas.erase(respostas.begin());
      if (r != kNavegacaoOk) return r;
    }
    nomesPorEtapa.emplace_back();
    linhas_.clear();
    erro_.clear();
    return kNavegacaoOk;
  }
  void EsperarDocumento() override {}
  std::optional<TnElementoPagina> PorId(std::string_view id) override { return Elemento(std::string(id)); }
  std::optional<TnElementoPagina> PorNome(std::string_view nome) override {
    return Elemento({}, std::string(nome));
  }
  std::vector<TnElementoPagina> PorTag(std::string_view tag) override {
    if (tag != "img") return {};
    return {Elemento("logo", {}, "img"), Elemento("CAPTCHA_challenge", {}, "img")};
  }
  std::optional<TnElementoPagina> PorClasse(std::string_view) override {
    return Elemento({}, {}, "span", erro_);
  }
  void DefinirValor(const TnElementoPagina& e, const std::string& valor) override {
    valores_[e.nome] = valor;
    if (e.nome == "captcha_campo_resposta") codigo_ = valor;
  }
  void DispararEvento(const TnElementoPagina&, std::string_view) override {}
  void Clicar(const TnElementoPagina& e) override {
    erro_.clear();
    if (e.id == "formQualificacaoCadastral:btAdicionar") {
      nomesPorEtapa.back().push_back(valores_["formQualificacaoCadastral:nome"]);
      const std::string cpf = valores_["formQualificacaoCadastral:cpf"];
      const auto m = mensagens.find(cpf);
      linhas_ += "<tr><td>" + cpf + "</td><td>" + valores_["formQualificacaoCadastral:dataNascimento"] + "</td><td>" +
                 (m == mensagens.end() ? std::string("Os dados estão corretos.") : m->second) + "</td></tr>";
    }
    if (e.id == "formValidacao:botaoValidar" && codigo_ != codigoCerto) erro_ = "Código inválido";
  }
  void ExecutarScript(std::string_view script, std::string_view) override {
    if (script == "Captcha.reload('captcha_challenge');") ++recargas;
  }
  std::string Imagem(const TnElementoPagina&) override { return "PNG" + std::to_string(++figuras); }
  std::string Documento() override { return codigo_ == codigoCerto ? "<table>" + linhas_ + "</table>" : ""; }
  void LimparCookies() override {}
  void Aguardar(int) override {}

  int navegacoes = 0;
  int recargas = 0;

 private:
  std::map<std::string, std::string> valores_;
  std::string linhas_, erro_, codigo_;
};

class QualificacaoOnlineTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    Esvaziar({"ESOCIALQUALIF", "ESOCIALQUALIFTERC"});
  }
  static std::vector<TnPessoaQualif> Pessoas(int n) {
    std::vector<TnPessoaQualif> v;
    for (int i = 1; i <= n; ++i)
      v.push_back({1, 990000 + i, "Pessoa " + std::to_string(i), fw::teste::Data("14/05/1990"),
                   "CPF" + std::to_string(i), "PIS" + std::to_string(i)});
    return v;
  }
  // Codes typed in turn; past the list, the right one.
  TnPedirCodigoFigura Codigos(std::vector<std::optional<std::string>> codigos) {
    return [this, codigos, i = std::size_t{0}](const std::string& png) mutable {
      figurasVistas.push_back(png);
      return i < codigos.size() ? codigos[i++] : std::optional<std::string>("K7Q2");
    };
  }
  std::vector<std::string> figurasVistas;
  TnPaginaFalsa pagina;
};

TEST_P(QualificacaoOnlineTeste, EtapasDeNoMaximoDezPessoas) {
  struct Caso {
    int pessoas;
    std::vector<std::size_t> porEtapa;
  };
  for (const Caso& c : {Caso{25, {10, 10, 5}}, Caso{10, {10}}, Caso{11, {10, 1}}}) {
    SCOPED_TRACE(c.pessoas);
    TnPaginaFalsa p;
    TfrmeSocialQualifOnline form(Contexto().Conexao(), &p, Codigos({}), "https://qualificacao.exemplo");
    EXPECT_TRUE(form.Executar(Pessoas(c.pessoas)));
    ASSERT_EQ(p.nomesPorEtapa.size(), c.porEtapa.size());
    for (std::size_t e = 0; e < c.porEtapa.size(); ++e) {
      EXPECT_EQ(p.nomesPorEtapa[e].size(), c.porEtapa[e]);
      EXPECT_EQ(form.Etapas()[e], "Etapa da Qualificação " + std::to_string(e + 1) + " de " +
                                      std::to_string(c.porEtapa.size()));
    }
    EXPECT_EQ(form.Mensagens().back(), kMsgQualificacaoConcluida);
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALQUALIF WHERE CODIGOFUNCPESSOA = 990011"), "1;");
}

TEST_P(QualificacaoOnlineTeste, NomeDigitadoSemAcentosNemApostrofo) {
  auto pessoas = Pessoas(1);
  pessoas[0].nome = "JOÃO D'ÁVILA";
  TfrmeSocialQualifOnline form(Contexto().Conexao(), &pagina, Codigos({}), "https://qualificacao.exemplo");
  form.Executar(pessoas);
  EXPECT_EQ(pagina.nomesPorEtapa.at(0).at(0), "JOAO DAVILA");
}

TEST_P(QualificacaoOnlineTeste, StatusPelasMensagensDaPagina) {
  pagina.mensagens = {{"CPF1", "Os dados estão CORRETOS"},
                      {"CPF2", "Os dados estão corretos|Verifique os dados digitados"},
                      {"CPF3", "O nome informado diverge do Cadastro CPF"}};
  TfrmeSocialQualifOnline form(Contexto().Conexao(), &pagina, Codigos({}), "https://qualificacao.exemplo");
  form.Executar(Pessoas(3));
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA, STATUS, CODNOMEINV FROM ESOCIALQUALIF ORDER BY 1"),
            "990001,1,0;990002,2,0;990003,2,1;");
}

TEST_P(QualificacaoOnlineTeste, CodigoErradoMantemAEtapaComNovaFigura) {
  TfrmeSocialQualifOnline form(Contexto().Conexao(), &pagina, Codigos({"", "ERRADO"}), "https://qualificacao.exemplo");
  EXPECT_TRUE(form.Executar(Pessoas(1)));
  const auto& m = form.Mensagens();
  EXPECT_NE(std::find(m.begin(), m.end(), kMsgDigiteCodigo), m.end());
  EXPECT_NE(std::find(m.begin(), m.end(), "O texto ERRADO não corresponde ao código gerado."), m.end());
  EXPECT_EQ(pagina.recargas, 1);
  EXPECT_EQ(figurasVistas.size(), 3u);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALQUALIF"), "1;");
}

TEST_P(QualificacaoOnlineTeste, RespostasFataisDaPagina) {
  struct Caso {
    std::vector<long> respostas;
    bool comDriver;
    const char* erro;
  };
  const Caso casos[] = {
      {{kPaginaNaoEncontrada, kPaginaNaoEncontrada, kPaginaNaoEncontrada}, true, kMsgSitesComErro},
      {{kSemConexaoInternet}, true, kMsgSemConexao},
      {{}, false, kMsgSemConexao},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    TnPaginaFalsa p;
    p.respostas = c.respostas;
    TfrmeSocialQualifOnline form(Contexto().Conexao(), c.comDriver ? &p : nullptr, Codigos({}),
                                 "https://qualificacao.exemplo");
    EXPECT_EQ(Erro([&] { form.Executar(Pessoas(1)); }), c.erro);
  }
  // Two page-not-found answers: the secondary address answers.
  TnPaginaFalsa p;
  p.respostas = {kPaginaNaoEncontrada, kPaginaNaoEncontrada};
  TfrmeSocialQualifOnline form(Contexto().Conexao(), &p, Codigos({}), "https://a.exemplo", "https://b.exemplo");
  EXPECT_TRUE(form.Executar(Pessoas(1)));
  EXPECT_EQ(p.navegacoes, 3);
  EXPECT_EQ(Erro([&] {
              TfrmeSocialQualifOnline(Contexto().Conexao(), &pagina, Codigos({}), "x").Executar({});
            }),
            kMsgSemPessoasQualif);
}

TEST_P(QualificacaoOnlineTeste, MesmoDiaGuardaUmaLinhaESemProcessando) {
  Semear("ESOCIALQUALIF", {{"CODIGOFUNCPESSOA", TnValor(std::int32_t{990001})},
                           {"DATA", TnValor(fw::teste::Data("01/02/2024"))},
                           {"STATUS", TnValor(std::int16_t{3})}});
  Semear("ESOCIALQUALIF", {{"CODIGOFUNCPESSOA", TnValor(std::int32_t{990001})},
                           {"DATA", TnValor(fw::teste::Data("01/03/2024"))},
                           {"STATUS", TnValor(std::int16_t{2})}});
  for (int vez = 0; vez < 2; ++vez) {
    TnPaginaFalsa p;
    TfrmeSocialQualifOnline(Contexto().Conexao(), &p, Codigos({}), "x").Executar(Pessoas(1));
  }
  EXPECT_EQ(Linhas("SELECT STATUS FROM ESOCIALQUALIF WHERE CODIGOFUNCPESSOA = 990001 ORDER BY DATA"), "2;1;");
}

TEST_P(QualificacaoOnlineTeste, ErroAoGravarDesfazAEtapa) {
  // The second person is a third party whose table is gone: the step's
  // first row goes back with it.
  auto pessoas = Pessoas(2);
  pessoas[1].codigoTipoContrato = 2;
  Contexto().Conexao().Executar("DROP TABLE ESOCIALQUALIFTERC");
  TfrmeSocialQualifOnline form(Contexto().Conexao(), &pagina, Codigos({}), "x");
  EXPECT_TRUE(form.Executar(pessoas));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALQUALIF"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(QualificacaoOnlineTeste);

}  // namespace
}  // namespace nfrmeSocialQualifOnline_U_test
}  // namespace corvane
