#include "nAssinadorCertificado_U.h"

#include <map>
#include <memory>
#include <mutex>

#include "nAssinaXMLeSocial_U.h"
#include "nCertificadoDigital_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nPreparoContexto_U.h"
#include "nControleXMLeSocial_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

class TnAssinadorCertificado : public ITnAssinadorXML {
 public:
  explicit TnAssinadorCertificado(const TnCertificadoDigital& certificado) : assinador_(certificado) {}
  std::string Assinar(const std::string& xml, const std::string& idElemento) override {
    try {
      return assinador_.Assinar(xml, idElemento);
    } catch (const EAssinaturaXML& e) {
      throw EnAssinaturaXML(e.what());
    }
  }

 private:
  TnAssinaXMLeSocial assinador_;
};

}  // namespace

std::shared_ptr<ITnAssinadorXML> CriarAssinadorCertificado(const TnCertificadoDigital& certificado) {
  return std::make_shared<TnAssinadorCertificado>(certificado);
}

namespace {

// What identifies the recorded certificate: a new recording changes it.
std::string Versao(TnDMConexao& conexao, int empresa) {
  auto linha = conexao.Abrir(
      "SELECT SERIALCERTIFICADO, CAMINHOCERTIFICADO, DATAALTERACAO FROM ESOCIALCERTIFICADO "
      "WHERE CODIGOEMPRESA = :CODIGOEMPRESA",
      {{"CODIGOEMPRESA", empresa}});
  if (linha->Eof()) return {};
  const TnField& alteracao = linha->FieldByName("DATAALTERACAO");
  return linha->FieldByName("SERIALCERTIFICADO").ComoString() + '|' +
         linha->FieldByName("CAMINHOCERTIFICADO").ComoString() + '|' +
         (alteracao.EhNulo() ? std::string() : std::to_string(alteracao.ComoDataHora().Milissegundos()));
}

struct TnAssinadoresPorEmpresa {
  struct TnItem {
    std::string versao;
    std::shared_ptr<ITnAssinadorXML> assinador;
  };
  std::mutex trava;
  std::map<int, TnItem> itens;

  std::shared_ptr<ITnAssinadorXML> Para(TnDMConexao& conexao, int empresa) {
    const std::string versao = Versao(conexao, empresa);
    std::lock_guard<std::mutex> guarda(trava);
    if (versao.empty()) {
      itens.erase(empresa);
      return nullptr;
    }
    TnItem& item = itens[empresa];
    if (!item.assinador || item.versao != versao) {
      item.assinador = std::make_shared<TnAssinadorCertificado>(TnControleCertificadoDigital::Carregar(conexao, empresa));
      item.versao = versao;
    }
    return item.assinador;
  }
};

}  // namespace

void InstalarAssinadorCertificado(TnContextoHost& contexto) {
  auto assinadores = std::make_shared<TnAssinadoresPorEmpresa>();
  TnContextoHost* ctx = &contexto;
  InstalarFonteAssinador(contexto, [assinadores, ctx](int empresa, const std::string&) {
    return assinadores->Para(ctx->Conexao(), empresa);
  });
}

namespace {

// Every context the host connects signs with its companies' certificates.
const TnRegistroPreparoContexto kPreparo(InstalarAssinadorCertificado);

}  // namespace

}  // namespace bookkeeping
