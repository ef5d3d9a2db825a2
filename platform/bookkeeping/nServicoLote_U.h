#pragma once
// The web service a transmission step sends a company's batches to and
// queries them from, one per bookkeeping: it takes the company's
// certificate (serial, file, password) as the certificate control reads it,
// and opens the file only when a request goes out, after the service's
// address was found (an address not configured raises "Endereço do serviço
// ... não configurado" before the certificate is touched or a connection
// opened). eSocial's query is a generated document; EFD-Reinf's the
// protocol alone.
//
//   auto ws = CriarServicoLoteeSocial(2);
//   ws->SetCertificadoCaminho(caminho); ws->SetCertificadoSenha(senha);
//   std::string retorno = ws->EnviarLote(xml);
#include <memory>
#include <string>
#include <string_view>

#include "nWebServiceeSocial_U.h"

namespace bookkeeping {

// The answer's document alone: what lies outside its root element (a
// byte-order mark, the declaration, blanks) dropped.
std::string RemoverColcheteAngular(std::string_view xml);

// The installation's limit of one request to the services, in milliseconds
// (120 s when unset).
inline constexpr const char* kConfigTempoLimiteServicos = "TAVIREL_SERVICOS_TEMPO_LIMITE_MS";

// The transport of a certificate file: the file opened with its password
// at the first request (ECertificadoDigital when it does not open), the
// authorities of kConfigAutoridadesServicos trusted and the limit of
// kConfigTempoLimiteServicos kept when set.
class TnTransporteCertificadoArquivo : public ITnTransporteServico {
 public:
  TnTransporteCertificadoArquivo() = default;
  ~TnTransporteCertificadoArquivo() override;
  void SetCertificado(std::string caminho, std::string senha);
  fw::TnRespostaHTTP Postar(const std::string& url, const std::string& corpo, const std::string& tipoConteudo,
                            const TCabecalhos& cabecalhos) override;
  fw::TnRespostaHTTP Obter(const std::string& url) override;

 private:
  ITnTransporteServico& Aberto();
  std::string caminho_;
  std::string senha_;
  std::unique_ptr<TnTransporteHTTPS> https_;
};

class ITnServicoLote {
 public:
  virtual ~ITnServicoLote();
  void SetSerialCertificado(std::string serial) { serial_ = std::move(serial); }
  void SetCertificadoCaminho(std::string caminho);
  void SetCertificadoSenha(std::string senha);
  const std::string& SerialCertificado() const { return serial_; }

  virtual std::string EnviarLote(const std::string& xml) = 0;
  // The query document (eSocial) or the batch's protocol (EFD-Reinf).
  virtual std::string ConsultarLote(const std::string& consulta) = 0;
  // Whether ConsultarLote takes a generated document.
  virtual bool ConsultaPrecisaXML() const = 0;

 protected:
  // A test's transport in place of the certificate file's.
  explicit ITnServicoLote(ITnTransporteServico* transporte = nullptr) : externo_(transporte) {}
  ITnTransporteServico& Transporte() { return externo_ ? *externo_ : arquivo_; }

 private:
  std::string serial_;
  std::string caminho_;
  std::string senha_;
  ITnTransporteServico* externo_;
  TnTransporteCertificadoArquivo arquivo_;
};

class TnServicoLoteeSocial : public ITnServicoLote {
 public:
  TnServicoLoteeSocial(TnEnderecosServicos enderecos, int ambiente, ITnTransporteServico* transporte = nullptr)
      : ITnServicoLote(transporte), ws_(Transporte(), std::move(enderecos), ambiente) {}
  std::string EnviarLote(const std::string& xml) override { return ws_.EnviarLoteEventos(xml); }
  std::string ConsultarLote(const std::string& consulta) override { return ws_.ConsultarLoteEventos(consulta); }
  bool ConsultaPrecisaXML() const override { return true; }

 private:
  TnWebServiceeSocial ws_;
};

class TnServicoLoteEFDReinf : public ITnServicoLote {
 public:
  TnServicoLoteEFDReinf(TnEnderecosServicos enderecos, int ambiente, ITnTransporteServico* transporte = nullptr)
      : ITnServicoLote(transporte), ws_(Transporte(), std::move(enderecos), ambiente) {}
  std::string EnviarLote(const std::string& xml) override { return ws_.EnviarLoteEventos(xml); }
  std::string ConsultarLote(const std::string& protocolo) override { return ws_.ConsultarLoteEventos(protocolo); }
  bool ConsultaPrecisaXML() const override { return false; }

 private:
  TnWebServiceEFDReinf ws_;
};

}  // namespace bookkeeping
