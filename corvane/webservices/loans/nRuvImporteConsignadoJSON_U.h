#pragma once
// The worker-loan listing read as a JSON array of loan objects: from the
// file pArquivoAbrir when its extension is ".json" (any case), else from the
// automations queue (TnRuvAPIeConsignadoServico) for pCodigoEmpresa, pCompet
// and pLimparComandos. Nothing is read while the company has no valid
// digital certificate (its own, or its proxy's when it uses one).
#include <memory>

#include <nlohmann/json.hpp>

#include "corvane/webservices/loans/nRuveConsignadoRegistro_U.h"

namespace corvane {

inline constexpr const char* kMsgCertificadoConsignado =
    "Parece que o seu Certificado Digital não está cadastrado ou está vencido,  é necessário cadastrar/atualizar o "
    "Certificado Digital.";
inline constexpr const char* kMsgNenhumResultadoConsignado =
    "Nenhum resultado foi localizado. Consulte os logs através do botão disponível para mais informações.";

class TnRuvImporteConsignadoJSON : public TnRuvImporteConsignadoBase {
 public:
  static std::unique_ptr<inRuvImporteConsignadoInterface> New() {
    return std::make_unique<TnRuvImporteConsignadoJSON>();
  }
  std::optional<TnListaConsignado> Importar() override;

 private:
  void Converter(const nlohmann::json& lista, TnListaConsignado& destino);
};

// Whether the company's certificate (or its proxy's) expires after today.
bool CertificadoValidoConsignado(int codigoEmpresa);
// Whether a name ends in ".json", any case.
bool EhArquivoJSONConsignado(std::string_view nome);
// One loan object, in the flat form when it has "ifConcessoraCodigo", else
// the dotted one; a missing required key or a null throws
// std::invalid_argument naming the key.
TNruveConsignadoRegistro RegistroJSONConsignado(const nlohmann::json& objeto);

}  // namespace corvane
