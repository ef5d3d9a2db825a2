/*
 * Checks the descriptions, the order of the steps in Gerar with and without a failure, and the
 * kinds the factory serves. The step test needs no dataset: a derived generator appends each
 * step's name to a text, and its flags make the load or the copy throw, so the text shows what ran
 * and in what order.
 */
#include "nRuvInformeRendimentosBase_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "nRuvInformeRendimentosFactory_U.h"

namespace ostrel {
namespace nRuvInformeRendimentosBase_U_test {
namespace {

TEST(InformeRendimentosDescricoes, MesesERetencoes) {
  const struct {
    int mes;
    const char* nome;
  } meses[] = {{1, "Janeiro"}, {3, "Março"}, {12, "Dezembro"}, {0, ""}, {13, ""}};
  // 0 and 13 lie just outside the valid range, one at each end; the failing month is printed with
  // the error.
  for (const auto& c : meses) EXPECT_EQ(DescricaoMes(c.mes), c.nome) << c.mes;
  const struct {
    int codigo;
    const char* texto;
  } retencoes[] = {
      {5952, "Retenção de Contribuições Sobre Pagamentos de PJ a PJ de Direito Privado – CSLL, COFINS e PIS/PASEP"},
      {1708, "Remuneração de Serviços Profissionais Prestados por Pessoa Jurídica"},
      {422, "IRRF – Royalties e Assistência Técnica – Residentes no Exterior"},
      {9385, "Multas e Vantagens"},
      {8045,
       "IRRF - Outros Rendimentos - Comissões e Corretagens Pagas a Pessoa Jurídica / Serv. Propaganda Prest. por "
       "Pessoa Jurídica"},
      {1234, "1234 - Natureza do Rendimento"},
      {0, "0 - Natureza do Rendimento"},
  };
  // 422 and 9385 are the first and last entries of the table, while 1234 and 0 are not in it and
  // so take the fallback text with their number.
  for (const auto& c : retencoes) EXPECT_EQ(DescricaoRetencao(c.codigo), c.texto) << c.codigo;
}

// A generator that records its steps and fails where told.
class GeradorRegistrado : public TnRuvInformeRendimentosBase {
 public:
  std::string passos;
  bool falharCarga = false;
  bool falharCopia = false;

 protected:
  void CarregarDados() override {
    // Noted before the throw, so a step that fails still appears in the text.
    passos += "carregar;";
    if (falharCarga) throw std::runtime_error("carga");
  }
  void ProcessarDados() override {
    passos += "processar;";
    if (falharCopia) throw std::runtime_error("copia");
  }
  void LiberarDados() override { passos += "liberar;"; }
};

// Load, copy, release; the release also when the load or the copy fails,
// the failure then propagated.
TEST(InformeRendimentosGerador, LiberaTambemNaFalha) {
  const struct {
    bool carga, copia;
    const char* passos;
    const char* erro;
  } casos[] = {{false, false, "carregar;processar;liberar;", ""},
               {true, false, "carregar;liberar;", "carga"},
               {false, true, "carregar;processar;liberar;", "copia"}};
  for (const auto& c : casos) {
    // A new generator for each case, so passos starts empty.
    GeradorRegistrado g;
    g.falharCarga = c.carga;
    g.falharCopia = c.copia;
    std::string erro;
    try {
      TnRecParametros p;
      p.TextoComplementar = "texto";
      g.Parametros(p).Gerar();
      // Runs only when Gerar returns; in the two failing cases control goes straight to the
      // handler.
      EXPECT_EQ(g.ParametrosAtuais().TextoComplementar, "texto");
    } catch (const std::runtime_error& e) {
      erro = e.what();
    }
    // After a failed load "processar;" is absent but "liberar;" is there. A failed copy leaves the
    // same text as a success, so only the error message checked next tells them apart.
    EXPECT_EQ(g.passos, c.passos);
    EXPECT_EQ(erro, c.erro);
  }
}

// Kind 1 the legal-entity generator, kind 2 the self-withholding one, no
// generator for another kind.
TEST(InformeRendimentosFabrica, GeradorPorTipo) {
  auto fabrica = InformeRendimentosFactory();
  // Stops the test here if there is no factory, as the lines below dereference it.
  ASSERT_TRUE(fabrica);
  EXPECT_TRUE(fabrica->CriarGerador(TnTipoInformeRendimentos::tirPessoaJuridica));
  EXPECT_TRUE(fabrica->CriarGerador(TnTipoInformeRendimentos::tirAutoRetencao));
  // 0 and 3 are the neighbours of the two valid kinds, and each must give a null generator rather
  // than a default one.
  EXPECT_FALSE(fabrica->CriarGerador(static_cast<TnTipoInformeRendimentos>(0)));
  EXPECT_FALSE(fabrica->CriarGerador(static_cast<TnTipoInformeRendimentos>(3)));
}

}  // namespace
}  // namespace nRuvInformeRendimentosBase_U_test
}  // namespace ostrel
