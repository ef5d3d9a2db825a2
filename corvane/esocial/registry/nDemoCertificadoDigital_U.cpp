// Its key and password never leave the machine that builds the demo; the
// file is kept in the demo's own folder, never among a clerk's. With it the demo company can sign, so the
// steps that write its imported admissions and its events pass the
// certificate check.
#include "nDemoCertificadoDigital_U.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/bookkeeping/nCertificadoAutoAssinado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nEscritoresTabelas_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

namespace {

constexpr int kEmpresaDemo = 1;
constexpr int kDiasValidade = 10 * 365 + 2;  // ten years

bool CertificadoUtilizavel(TnDMConexao& conexao) {
  if (!TnControleCertificadoDigital::TemCertificado(conexao, kEmpresaDemo)) return false;
  try {
    TnControleCertificadoDigital::Carregar(conexao, kEmpresaDemo);
    return true;
  } catch (const ECertificadoDigital&) {
    return false;  // expired, or its file or key is not on this machine: a new one takes its place
  }
}

// "Empresa Demonstração:12345678000195", as an e-CNPJ names its holder.
std::string TitularDaEmpresa(TnDMConexao& conexao) {
  auto linha = conexao.Abrir(
      "SELECT E.NOMEEMPRESA, C.INSCRFEDERAL FROM EMPRESA E JOIN ESOCIALCFG C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA "
      "WHERE E.CODIGOEMPRESA = :E ORDER BY C.DATAINICIAL DESC",
      {{"E", kEmpresaDemo}}, 1);
  if (linha->IsEmpty()) return {};
  return linha->FieldByName("NOMEEMPRESA").ComoString() + ":" + SoDigitos(linha->FieldByName("INSCRFEDERAL").ComoString());
}

}  // namespace

std::string PastaCertificadosDemonstracao(const TnDMConexao& conexao) {
  if (const char* p = std::getenv("TAVIREL_CERTIFICADOS"); p && *p) return p;
  namespace fs = std::filesystem;
  if (conexao.PegarTipoCon() == 0) {
    const fs::path banco = fs::absolute(conexao.Banco());
    return (banco.parent_path() / (banco.stem().string() + ".certificados")).string();
  }
  return (fs::temp_directory_path() / "tavirel-demo-certificados").string();
}

std::string GravarCertificadoDemonstracao(TnDMConexao& conexao) {
  if (CertificadoUtilizavel(conexao)) return {};
  const std::string titular = TitularDaEmpresa(conexao);
  if (titular.empty()) return {};  // no eSocial configuration: nothing to sign for
  const TnCertificadoDigital cert =
      GravarCertificadoAutoAssinado(conexao, kEmpresaDemo, titular, kDiasValidade, PastaCertificadosDemonstracao(conexao));
  return "Certificado digital da empresa de demonstração gravado: " + cert.Sujeito() + ", série " + cert.Serial() +
         ", válido até " + cert.ValidoAte().ParaTextoBR() + ".";
}

namespace {

// Before every step that reads the company's certificate (the portal import, the
// imported admissions, the event lots), after the company's eSocial registries.
const TnRegistroPassoDemo kPassoDemo({.nome = "Certificado digital da empresa de demonstração",
                                      .ordem = 55,
                                      .executar = GravarCertificadoDemonstracao});

}  // namespace
}  // namespace corvane
