#include "nServicosCadastro_U.h"

#include <mutex>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {
std::mutex mutexServicos;
std::unique_ptr<ITnServicoCEP> servicoCEP;
std::unique_ptr<ITnServicoRFB> servicoRFB;
}  // namespace

ITnServicoCEP* ServicoCEP() {
  std::lock_guard<std::mutex> trava(mutexServicos);
  return servicoCEP.get();
}

ITnServicoRFB* ServicoRFB() {
  std::lock_guard<std::mutex> trava(mutexServicos);
  return servicoRFB.get();
}

void InstalarServicoCEP(std::unique_ptr<ITnServicoCEP> servico) {
  std::lock_guard<std::mutex> trava(mutexServicos);
  servicoCEP = std::move(servico);
}

void InstalarServicoRFB(std::unique_ptr<ITnServicoRFB> servico) {
  std::lock_guard<std::mutex> trava(mutexServicos);
  servicoRFB = std::move(servico);
}

// Looked up on the server: the browser never talks to the service.
void PreencherEnderecoPeloCEP(TnDMClientDataSet& dm, const TnCamposEndereco& campos) {
  TnClientDataSet& ds = dm.nClientDataSet();
  const TnField& cepCampo = ds.FieldByName(campos.cep);
  const std::string cep = cepCampo.EhNulo() ? std::string() : RemoveEditFormat(cepCampo.ComoString());
  if (cep.empty()) throw EnField(campos.cep, kMsgInformeCEP);
  ITnServicoCEP* servico = ServicoCEP();
  if (!servico) throw std::runtime_error(kMsgServicoCEPIndisponivel);
  const std::optional<TnEnderecoCEP> endereco = servico->Consultar(cep);
  if (!endereco) throw EnField(campos.cep, kMsgCEPNaoEncontrado);
  if (!ds.EmEdicao()) ds.Edit();
  auto texto = [&ds](const char* campo, const std::string& valor) {
    if (!valor.empty()) ds.FieldByName(campo).DefinirValor(valor);
  };
  if (endereco->codigoTipoLograd > 0) ds.FieldByName(campos.tipoLograd).DefinirValor(endereco->codigoTipoLograd);
  texto(campos.logradouro, endereco->logradouro);
  texto(campos.complemento, endereco->complemento);
  texto(campos.bairro, endereco->bairro);
  texto(campos.siglaEstado, endereco->siglaEstado);
  if (endereco->codigoMunic > 0) ds.FieldByName(campos.codigoMunic).DefinirValor(endereco->codigoMunic);
}

}  // namespace payroll
