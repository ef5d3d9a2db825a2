/*
 * Checks the naming rule, the JSON of nested models and the conversion of local times to UTC.
 * Small models list their fields in Escrever as the real requests do, and whole JSON texts are
 * compared, so field order counts too.
 */
#include "nRuvEscritaJsonGuiaAutomatizada_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace corvane {
namespace nRuvEscritaJsonGuiaAutomatizada_U_test {

using namespace fw;
namespace {

struct TDocumentoTeste {
  std::int64_t tipoDocumento = 0;
  std::string arquivo;
  void Escrever(TnEscritorJson& e) const {
    e.Campo("FtipoDocumento", tipoDocumento);
    e.Campo("FArquivo", arquivo);
  }
};

struct TKivTeste {
  std::string titulo;
  std::vector<TDocumentoTeste> documentos;
  void Escrever(TnEscritorJson& e) const {
    e.Campo("FTitulo", titulo);
    e.Campo("FDocumentos", documentos);
  }
};

struct TPedidoTeste {
  std::string inscricaoFederal;
  int categoria = 0;
  double valor = 0;
  bool atualizar = false;
  std::optional<TnDataHora> data;
  // Left unset by the test, to show that an empty date is written as null and its member is not
  // dropped.
  std::optional<TnDataHora> semData;
  TKivTeste kiv;
  void Escrever(TnEscritorJson& e) const {
    e.Campo("FInscricaoFederal", inscricaoFederal);
    e.Campo("FCategoria", categoria);
    e.Campo("FValor", valor);
    e.Campo("FAtualizar", atualizar);
    e.Campo("FData", data);
    e.Campo("FSemData", semData);
    e.Campo("FKiv", kiv);
  }
};

// Local times are written in UTC: the test runs in a zone of its own.
class EscritaJsonGuiaTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // An unset TZ is kept apart from an empty one, so TearDown can remove the variable instead of
    // setting it to an empty text. Each change is followed by tzset, which makes the C library
    // read it.
    tzAntes_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    ::setenv("TZ", "BRT3", 1);  // three hours west of UTC, all year
    ::tzset();
  }
  void TearDown() override {
    if (tzAntes_)
      ::setenv("TZ", tzAntes_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  std::optional<std::string> tzAntes_;
};

TEST(EscritaJsonGuiaNomes, SemOFInicialEPrimeiraMinuscula) {
  struct Caso {
    const char* campo;
    const char* membro;
  };
  for (const Caso& c : {Caso{"FInscricaoFederal", "inscricaoFederal"}, Caso{"FtipoDocumento", "tipoDocumento"},
                        Caso{"fNomeInterno", "nomeInterno"}, Caso{"FId", "id"}, Caso{"Sistema", "sistema"}})
    EXPECT_EQ(TnEscritorJson::NomeMembroEscritaJson(c.campo), c.membro) << c.campo;
}

TEST_F(EscritaJsonGuiaTeste, ModeloAninhadoListasNumerosEDatasEmUTC) {
  TPedidoTeste p;
  p.inscricaoFederal = "11.222.333/0001-81";
  p.categoria = 51;
  p.valor = 1234.5;
  p.atualizar = true;
  // 08:00 local in a zone three hours west of UTC is expected as 11:00Z.
  p.data = TnDataHora::DeComponentes(2025, 3, 1, 8, 0, 0);
  p.kiv.titulo = "Guias Automatizadas";
  // The slash in "a/b" checks that it is written without an escape.
  p.kiv.documentos = {{1, "a/b"}, {2, ""}};
  EXPECT_EQ(EscreverModeloJson(p),
            R"({"inscricaoFederal":"11.222.333/0001-81","categoria":51,"valor":1234.5,"atualizar":true,)"
            R"("data":"2025-03-01T11:00:00.000Z","semData":null,"kiv":{"titulo":"Guias Automatizadas",)"
            R"("documentos":[{"tipoDocumento":1,"arquivo":"a/b"},{"tipoDocumento":2,"arquivo":""}]}})");
}

TEST_F(EscritaJsonGuiaTeste, ListaVaziaEUmaDataQueViraODiaEmUTC) {
  TKivTeste k;
  EXPECT_EQ(EscreverModeloJson(k), R"({"titulo":"","documentos":[]})");
  // 22:30:05 plus three hours passes midnight, so day, month and year all change. An empty list in
  // the model above is written as [], not null.
  EXPECT_EQ(DataHoraIsoUtcJson(TnDataHora::DeComponentes(2024, 12, 31, 22, 30, 5)), "2025-01-01T01:30:05.000Z");
}

}  // namespace
}  // namespace nRuvEscritaJsonGuiaAutomatizada_U_test
}  // namespace corvane
