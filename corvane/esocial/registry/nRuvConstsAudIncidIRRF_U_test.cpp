#include "nRuvConstsAudIncidIRRF_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvConstsAudIncidIRRF_U_test {

using namespace fw;
namespace {

constexpr int kInicial = 999;  // the caller's starting suggestion

struct CasoRegra {
  const char* nome;
  const char* estrutura;
  int tipo;
  int atual;
  bool gerar, gravar;
  int mensal, decimo, ferias, lucro;  // the IRRF switches of the pay item
  bool antecipacao;                    // named in EVENTOANTECIPFERIAS
  int regra;                           // 1-14; 0 none
  int sugestao;
};

// Sent and recorded, no switch, no anticipation: what each case changes stands out.
const CasoRegra kCasos[] = {
    {"FeriasComAntecipacao", "03.01.01.01", 1, 13, true, true, 0, 0, 1, 0, true, 1, 9},
    {"AbonoComAntecipacao", "03.02.01", 1, 13, true, true, 0, 0, 0, 0, true, 1, 9},
    {"FeriasNoReciboNaoEARegra1", "03.01.51.02", 1, 13, true, true, 0, 0, 1, 0, true, 11, 13},
    {"FeriasSemAntecipacaoCaiNaRegra11", "03.01.01.01", 1, 0, true, true, 0, 0, 1, 0, false, 11, 13},
    {"AntecipacaoFerias", "03.07.01.02", 1, 0, true, true, 1, 0, 0, 0, false, 2, 13},
    {"AntecipacaoAbono", "03.07.02.01", 1, 0, true, true, 0, 0, 0, 0, false, 2, 75},
    {"AntecipacaoINSS", "03.08.01", 3, 0, true, true, 0, 0, 0, 0, false, 2, 43},
    {"AntecipacaoIRRF", "03.08.02", 3, 0, true, true, 0, 0, 0, 0, false, 2, 33},
    {"AntecipacaoPensao", "03.08.03", 3, 0, true, true, 0, 0, 0, 0, false, 2, 53},
    {"AntecipacaoSemIR", "03.08.05", 3, 0, true, true, 0, 0, 0, 0, false, 2, 9},
    {"EstruturaMaisLongaNaoEAntecipacao", "03.08.01.01", 3, 0, true, true, 0, 0, 0, 0, false, 14, 9},
    {"BaseFGTS", "98.01.06", 7, 0, true, true, 0, 0, 0, 0, false, 3, 9},
    {"BaseIndenizada", "98.01.07", 7, 0, true, true, 0, 0, 0, 0, false, 3, 74},
    {"PensaoMensal", "97.02.01", 3, 0, true, true, 0, 0, 0, 0, false, 3, 51},
    {"PensaoPLR", "97.02.06", 3, 0, true, true, 0, 0, 0, 0, false, 3, 54},
    {"INSSMensal", "98.02.01", 3, 0, true, true, 1, 0, 0, 0, false, 3, 41},
    {"INSS13", "98.02.08", 3, 0, true, true, 0, 0, 0, 0, false, 3, 42},
    {"IRRFMensal", "98.03.01", 3, 0, true, true, 0, 0, 0, 0, false, 3, 31},
    {"IRRF13", "98.03.03", 3, 0, true, true, 0, 0, 0, 0, false, 3, 32},
    {"IRRFFerias", "98.03.05", 3, 0, true, true, 0, 0, 0, 0, false, 3, 33},
    {"IRRFPLR", "98.03.08", 3, 0, true, true, 0, 0, 0, 0, false, 3, 34},
    {"Adiantamento13", "04.01.01", 1, 12, true, true, 0, 1, 0, 0, false, 4, 9},
    {"NaoEnviadoQualquerEstrutura", "01.01.01.01", 1, 11, false, true, 1, 0, 0, 0, false, 5, 9},
    {"SoFormaBase", "02.01.01", 3, 11, true, false, 1, 0, 0, 0, false, 5, 9},
    {"EnviadoEGravadoSob01_01_16", "01.01.16.05", 1, 11, true, true, 1, 0, 0, 0, false, 5, 9},
    {"EnviadoEGravadoForaDe01_01_16", "01.01.15.01", 1, 11, true, true, 1, 0, 0, 0, false, 9, 11},
    {"DiversaMantemAAtual", "01.09.01", 1, 67, true, true, 1, 0, 0, 0, false, 6, 67},
    {"AuxilioMoradiaMantido", "01.09.02", 1, 700, true, true, 0, 0, 0, 0, false, 6, 700},
    {"IndenizacaoSemChave", "05.02.01", 1, 0, true, true, 0, 0, 0, 0, false, 7, 74},
    {"IndenizacaoComIRMensalCaiNaRegra9", "05.02.01", 1, 0, true, true, 1, 0, 0, 0, false, 9, 11},
    {"IndenizacaoComIRFeriasCaiNaRegra11", "05.19.01", 1, 0, true, true, 0, 0, -1, 0, false, 11, 13},
    {"DecimoIndenizadoSemChave", "05.13.01", 1, 0, true, true, 1, 0, 0, 0, false, 8, 74},
    {"DecimoIndenizadoComChave13", "05.13.01", 1, 0, true, true, 0, 1, 0, 0, false, 10, 12},
    {"DiminuiMensal", "02.01.01.01", 3, 0, true, true, -1, 0, 0, 0, false, 9, 11},
    {"Soma13", "01.01.13.02", 1, 0, true, true, 0, 1, 0, 0, false, 10, 12},
    {"SomaLucro", "01.05.01", 1, 0, true, true, 0, 0, 0, 1, false, 12, 14},
    {"ProventoSemChave", "01.01.30", 1, 0, true, true, 0, 0, 0, 0, false, 13, 79},
    {"VantagemSemChave", "01.01.31", 2, 0, true, true, 0, 0, 0, 0, false, 13, 79},
    {"DescontoSemChave", "02.05.01", 3, 0, true, true, 0, 0, 0, 0, false, 14, 9},
    {"OutrosProventosSemChave", "01.06.01", 5, 0, true, true, 0, 0, 0, 0, false, 14, 9},
    {"OutrosDescontosSemChave", "02.06.01", 6, 0, true, true, 0, 0, 0, 0, false, 14, 9},
    {"OutrosFicaComOInicial", "99.05.01", 4, 0, true, true, 0, 0, 0, 0, false, 0, kInicial},
    {"BasesRescisaoFicaComOInicial", "99.06.01", 7, 0, true, true, 0, 0, 0, 0, false, 0, kInicial},
};

class RegrasIRRFTeste : public fw::teste::TnTesteModulo {
 protected:
  int proximo_ = 4100;

  TnRuvAudIncidIRRFParams Evento(const CasoRegra& c) {
    const int codigo = ++proximo_;
    auto sh = [](int v) { return TnValor(static_cast<std::int16_t>(v)); };
    Semear("EVENTO", {{"CODIGOEVENTO", sh(codigo)},
                      {"IRRFMENSAL", sh(c.mensal)},
                      {"IRRF13", sh(c.decimo)},
                      {"IRRFFERIAS", sh(c.ferias)},
                      {"IRRFLUCRO", sh(c.lucro)}});
    if (c.antecipacao)
      Semear("EVENTOANTECIPFERIAS", {{"CODIGOEVENTOANTECIP", sh(5)}, {"CODIGOEVENTO", sh(codigo)}});
    TnRuvAudIncidIRRFParams p;
    p.CodigoEvento(codigo);
    p.TipoEvento(c.tipo);
    p.CodigoIncidSug(kInicial);
    p.CodigoIncidAtual(c.atual);
    p.GerareSocial(c.gerar);
    p.GravarEvento(c.gravar);
    p.CodigoEstrut(c.estrutura);
    return p;
  }
};

TEST_P(RegrasIRRFTeste, PrimeiraRegraQueSeAplicaDecide) {
  const std::vector<TValidacaoRegra> regras = TnRuvValidacaoRegras::CarregarRegrasValidacao();
  ASSERT_EQ(regras.size(), 14u);
  for (const CasoRegra& c : kCasos) {
    SCOPED_TRACE(c.nome);
    TnRuvAudIncidIRRFParams p = Evento(c);
    const TValidacaoRegra* r = AplicarRegrasIRRF(regras, p);
    EXPECT_EQ(r ? static_cast<int>(r - regras.data()) + 1 : 0, c.regra) << (r ? r->Nome : "");
    EXPECT_EQ(p.CodigoIncidSug(), c.sugestao);
    EXPECT_EQ(p.CodigoIncidAtual(), c.atual);
  }
}

TEST_P(RegrasIRRFTeste, SemLinhaDoEventoAsChavesValemZero) {
  const std::vector<TValidacaoRegra> regras = TnRuvValidacaoRegras::CarregarRegrasValidacao();
  TnRuvAudIncidIRRFParams p;
  p.CodigoEvento(4999);  // no such pay item
  p.TipoEvento(1);
  p.GerareSocial(true);
  p.GravarEvento(true);
  p.CodigoEstrut("05.02.01");
  EXPECT_EQ(AplicarRegrasIRRF(regras, p), &regras[6]);
  EXPECT_EQ(p.CodigoIncidSug(), 74);
}

TEST(RegrasIRRF, NomesEObservacoesNaOrdem) {
  const std::vector<TValidacaoRegra> regras = TnRuvValidacaoRegras::CarregarRegrasValidacao();
  const char* nomes[] = {"IncidenciaEventoFerias", "IncidenciaEventosAntecipFerias", "IncidenciaEventosImpostosPensoes",
                         "IncidenciaEventos13Adiantamento", "IncidenciasEventosNaoEnviar", "IncidenciasDiversas",
                         "IncidenciaIndenizacoesRescisao", "Incidencia13Indenizado",
                         "IncidenciaTavirelSomaDiminuiMensal", "IncidenciaTavirelSomaDiminui13",
                         "IncidenciaTavirelSomaDiminuiFerias", "IncidenciaTavirelSomaDiminuiPLR",
                         "ProventosSemIncidencia", "RegraFinal"};
  ASSERT_EQ(regras.size(), std::size(nomes));
  for (std::size_t i = 0; i < regras.size(); ++i) {
    EXPECT_EQ(regras[i].Nome, nomes[i]);
    EXPECT_FALSE(regras[i].Observacao.empty()) << nomes[i];
    EXPECT_TRUE(regras[i].Sugestao.empty()) << nomes[i];
  }
  EXPECT_NE(regras[0].Observacao.find("IR eSocial \"9 - Verba transitada"), std::string::npos);
  EXPECT_NE(regras[0].Observacao.find("Anteipação de férias"), std::string::npos);
  EXPECT_NE(regras[8].Observacao.find("soma ou diminuiu para IR mensal"), std::string::npos);
  EXPECT_EQ(static_cast<int>(TnEstadoIRRF::tsTodos), 3);
}

TAVIREL_NOS_DOIS_MOTORES(RegrasIRRFTeste);

}  // namespace
}  // namespace nRuvConstsAudIncidIRRF_U_test
}  // namespace corvane
