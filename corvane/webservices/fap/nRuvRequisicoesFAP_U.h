#pragma once
// One FAP query of a company for a validity year, as a chain of steps
// against the FAP service (nRuvRestRequestAPIFAP_U.h): the company's
// certificate checked, the year checked, the query placed in the service's
// queue, the queue item's step followed and, at the last step (15), each
// establishment's FAP fetched and written into the company's FAP registry
// (INTEGRACAOFAP, INTEGRACAOFAPESTAB). Every competence read or written is
// 1 January of a year.
//
//   TnRuvRequestsAPIFAP::New<TnRuvRequisicoesFAP>()
//       ->SetAnoConsulta(2027).SetCodigoEmpresa(1).SetCodigoIdAPI(0)
//       .AtualizaDataHoraConsulta().ValidarCertificadoDigital().EnviarRegistro()
//       .AtualizarStatusEtapaFila().ConsultarValoresFAP();
//
// Reads go through the connection set (SetConexao; none: the context's);
// every write is one statement of the SQL generator in its own transaction
// 1 of the context's connection, its values bound. The context's requests
// run one at a time, so the chain needs no connection of its own.
//
// ConsultarAno, EnviarRegistro, AtualizarStatusEtapaFila and
// ConsultarValoresFAP show a failure in an information dialog ("Ok") and
// drop it when SetMostrarMsgErro(true) and someone can answer (not the job
// service, a terminal or a web user); otherwise it propagates.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
class TnSQLGenerator;
}  // namespace fw

namespace corvane {

inline constexpr int kEtapaFinalFilaFAP = 15;
inline constexpr const char* kMsgErroConsultarAnoFAP = "Erro ao consultar o ano informado.";
inline constexpr const char* kMsgAnoIndisponivelFAP = "O ano informado não está disponível para consulta!";
inline constexpr const char* kMsgProblemasConexaoFAP = "Problemas na conexão: tente novamente mais tarde!";

class IInterfaceRequestAPIFAP {
 public:
  virtual ~IInterfaceRequestAPIFAP() = default;
  virtual IInterfaceRequestAPIFAP& SetMostrarMsgErro(bool _AMostrarMsgErro) = 0;
  virtual IInterfaceRequestAPIFAP& SetConexao(fw::TnDMConexao* _AConexao) = 0;
  virtual IInterfaceRequestAPIFAP& SetAnoConsulta(int _AAno) = 0;
  virtual IInterfaceRequestAPIFAP& SetCodigoEmpresa(int _AEmpresa) = 0;
  virtual IInterfaceRequestAPIFAP& SetCodigoIdAPI(std::int64_t _AID) = 0;
  virtual IInterfaceRequestAPIFAP& ValidarCertificadoDigital() = 0;
  virtual IInterfaceRequestAPIFAP& ConsultarAno() = 0;
  virtual IInterfaceRequestAPIFAP& EnviarRegistro() = 0;
  virtual IInterfaceRequestAPIFAP& AtualizarStatusEtapaFila() = 0;
  virtual IInterfaceRequestAPIFAP& ConsultarValoresFAP() = 0;
  virtual IInterfaceRequestAPIFAP& AtualizaDataHoraConsulta() = 0;
};

// The seven steps a concrete chain writes: the bodies, the replies read, the observation.
class TnRuvRequestsBaseFAP : public IInterfaceRequestAPIFAP {
 protected:
  virtual std::string MontarJsonEnviarFila() = 0;
  virtual std::string MontarJsonConsultarFila() = 0;
  virtual std::string MontarJsonConsultarValores() = 0;
  virtual void ProcessarRetornoEnviarFila() = 0;
  virtual void ProcessarRetornoConsultarFila() = 0;
  virtual void ProcessarRetornoConsultarValores() = 0;
  virtual void GravarObservacao(const std::string& texto) = 0;

  std::string FResponse;  // the text of the last reply
};

class TnRuvRequestsAPIFAP : public TnRuvRequestsBaseFAP {
 public:
  template <class TChain>
  static std::shared_ptr<IInterfaceRequestAPIFAP> New() {
    return std::make_shared<TChain>();
  }

  IInterfaceRequestAPIFAP& SetMostrarMsgErro(bool _AMostrarMsgErro) override;
  IInterfaceRequestAPIFAP& SetConexao(fw::TnDMConexao* _AConexao) override;
  IInterfaceRequestAPIFAP& SetAnoConsulta(int _AAno) override;
  IInterfaceRequestAPIFAP& SetCodigoEmpresa(int _AEmpresa) override;
  IInterfaceRequestAPIFAP& SetCodigoIdAPI(std::int64_t _AID) override;
  IInterfaceRequestAPIFAP& ValidarCertificadoDigital() override;
  IInterfaceRequestAPIFAP& ConsultarAno() override;
  IInterfaceRequestAPIFAP& EnviarRegistro() override;
  IInterfaceRequestAPIFAP& AtualizarStatusEtapaFila() override;
  IInterfaceRequestAPIFAP& ConsultarValoresFAP() override;
  IInterfaceRequestAPIFAP& AtualizaDataHoraConsulta() override;

  std::int64_t CodigoIdAPI() const { return FID; }
  std::int64_t Etapa() const { return FEtapa; }
  const std::string& CNPJ() const { return FCNPJ; }

 protected:
  fw::TnDMConexao& ConexaoLeitura() const;
  // 1 January of the consulted year.
  fw::TnData Compet() const { return fw::TnData::DeAnoMesDia(FAnoConsulta, 1, 1); }
  // The statement in its own transaction 1 of the context's connection; a
  // failure rolls it back and propagates.
  void Gravar(const fw::TnSQLGenerator& comando) const;
  // The reply of a service request through a new client; a failure of the
  // token or the request raises kMsgProblemasConexaoFAP (the POST adds CR LF
  // and the failure's message).
  std::string Pedir(bool post, const std::string& recurso, const std::string& json) const;

  fw::TnDMConexao* FConexaoAtual = nullptr;
  int FAnoConsulta = 0;
  int FCodigoEmpresa = 0;
  std::string FCNPJ;
  std::int64_t FID = 0;
  std::int64_t FEtapa = 0;
  bool FMostrarMsgErro = false;

 private:
  bool CertificadoValido(const std::string& inscricao);
  // The step, under the display rule.
  template <class TPasso>
  void ComRegraExibicao(TPasso&& passo);
};

class TnRuvRequisicoesFAP : public TnRuvRequestsAPIFAP {
 protected:
  std::string MontarJsonEnviarFila() override;
  std::string MontarJsonConsultarFila() override;
  std::string MontarJsonConsultarValores() override;
  void ProcessarRetornoEnviarFila() override;
  void ProcessarRetornoConsultarFila() override;
  void ProcessarRetornoConsultarValores() override;
  void GravarObservacao(const std::string& texto) override;
};

// The observation of an establishment whose FAP lies outside 0,5000 to
// 2,0000 (Decreto 3.048/1999 art. 202-A): not written.
std::string TextoFAPForaDaAbrangencia(int estab, const std::string& valor);

}  // namespace corvane
