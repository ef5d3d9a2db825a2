/*
 * Checks the expiry answer through the certificate API, from recorded rows to parsed JSON. The
 * fixture sets the installation's customer code to 777 and records one company certificate and two
 * of an attorney. The cases then ask by customer code and CNPJ, and expect either the latest
 * expiry or a refusal with null data.
 */
#include "nVencimentoCertificado_U.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "nApiCertificado_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {
namespace nVencimentoCertificado_U_test {

using namespace fw;
namespace {

// The fixture has the same name as the API class in the enclosing namespace and hides it here,
// which is why the test calls bookkeeping::TnApiCertificado in full.
class TnApiCertificado : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    const char* codigo = std::getenv("TAVIREL_CODIGO_CLIENTE");
    // The earlier value is copied, with nullopt meaning that the variable was not set, so that
    // TearDown can tell restoring from removing.
    codigoAntes_ = codigo ? std::optional<std::string>(codigo) : std::nullopt;
    ::setenv("TAVIREL_CODIGO_CLIENTE", "777", 1);
    CriarTabelas({"ESTAB", "ESOCIALCERTIFICADO", "ESOCIALCERTIFICADOOUTORGA", "CERTIFICADOOUTORGA"});
    Conexao().Executar(
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'DEMO', "
        ":INSCR)",
        {{"INSCR", std::string("11.222.333/0001-81")}});
    // The company's certificate is an e-CPF (no CNPJ of its own): it answers for the company's CNPJ.
    Certificado("ESOCIALCERTIFICADO", "CODIGOEMPRESA", 1, "", TnDataHora::DeComponentes(2027, 3, 4, 5, 6, 7));
    // The attorney's e-CNPJ, and an older certificate of the same CNPJ.
    Certificado("ESOCIALCERTIFICADOOUTORGA", "CODIGOCERTIFICADOOUTORGA", 9, "44555666000172",
                TnDataHora::DeComponentes(2028, 12, 31, 23, 59, 59));
    // The attorney's inscription is masked here and bare in the certificate, so both forms must
    // reduce to the same 14 digits.
    Conexao().Executar("INSERT INTO CERTIFICADOOUTORGA (CODIGOCERTIFICADOOUTORGA, INSCRFEDERAL) VALUES (9, :I)",
                       {{"I", std::string("44.555.666/0001-72")}});
    // Code 10 has no CERTIFICADOOUTORGA row, so this certificate is found by its own CNPJ alone.
    // Its 2026 expiry must lose to the 2028 one.
    Certificado("ESOCIALCERTIFICADOOUTORGA", "CODIGOCERTIFICADOOUTORGA", 10, "44555666000172",
                TnDataHora::DeComponentes(2026, 1, 1, 0, 0, 0));
  }
  void TearDown() override {
    if (codigoAntes_)
      ::setenv("TAVIREL_CODIGO_CLIENTE", codigoAntes_->c_str(), 1);
    else
      ::unsetenv("TAVIREL_CODIGO_CLIENTE");
    TnTesteBanco::TearDown();
  }
  void Certificado(const std::string& tabela, const std::string& chave, int codigo, const std::string& cnpj,
                   const TnDataHora& vencimento) {
    // The path and password are placeholders: the query needs neither a file on disk nor a
    // password that can be decrypted. Table and key names are joined into the SQL because they
    // cannot be bound as parameters.
    Conexao().Executar("INSERT INTO " + tabela + " (" + chave +
                           ", CAMINHOCERTIFICADO, SENHACERTIFICADO, INSCRFEDERAL, VENCIMENTO) VALUES (:C, "
                           "'/nao/lido.pfx', 'v1:nunca-lida', :CNPJ, :VENC)",
                       {{"C", codigo}, {"CNPJ", cnpj}, {"VENC", vencimento}});
  }
  std::optional<std::string> codigoAntes_;
};

TEST_P(TnApiCertificado, AnswersTheRecordedExpiryOrFalseForUnknownDigits) {
  struct Caso {
    const char* nome;
    const char* codigo;
    const char* cnpj;
    bool sucesso;
    const char* vencimento;
  };
  // The last case asks for a CNPJ that is recorded, so only the customer code 778 can cause its
  // refusal.
  for (const auto& c : std::vector<Caso>{{"da empresa", "777", "11222333000181", true, "2027-03-04 05:06:07"},
                                         {"com máscara", "777", "11.222.333/0001-81", true, "2027-03-04 05:06:07"},
                                         {"do outorgado, o mais novo", "777", "44555666000172", true,
                                          "2028-12-31 23:59:59"},
                                         {"desconhecido", "777", "99888777000166", false, ""},
                                         {"vazio", "777", "", false, ""},
                                         {"outro cliente", "778", "11222333000181", false, ""}}) {
    SCOPED_TRACE(c.nome);
    const auto r = nlohmann::json::parse(
        bookkeeping::TnApiCertificado::New()->ConsultarVencimentoCertificado(Conexao(), c.codigo, c.cnpj));
    EXPECT_EQ(r["sucesso"], c.sucesso);
    if (c.sucesso) {
      EXPECT_EQ(r["dados"]["dataDeVecimentoCertificadoDigital"], c.vencimento);
    } else {
      // A refusal must still carry the "dados" key, as null.
      EXPECT_TRUE(r["dados"].is_null());
    }
  }
}

TAVIREL_NOS_DOIS_MOTORES(TnApiCertificado);

}  // namespace
}  // namespace nVencimentoCertificado_U_test
}  // namespace bookkeeping
