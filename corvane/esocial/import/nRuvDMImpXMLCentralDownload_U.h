#pragma once
// "Central de Download XML": the queries of the central download
// (IMPXMLCENTRALDOWNLOAD) as an editing module with the status cards, its
// lookup twin, and the same cards and actions as a process screen; the new
// query "Agendamento de Download" and the unattended runner "Executa
// Download do XML".
#include <memory>
#include <string>

#include "nRuvFiltroImpXMLCentralDownload_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace fw {
class TnAviso;
}

namespace corvane {

class TnRuvDMImpXMLCentralDownload : public fw::TnDMClientDataSet, public iFiltroObservador {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void nClientDataSetAfterRefresh() override;
  void AtualizarValoresCards(const TCardsCentralDownload& cards) override;

  void ExecutarAcao(std::string_view acao);
  fw::TnCartoesTela& Cartoes() { return cartoes_; }

 private:
  void FiltrarCartao(int cartao);
  void HabilitarDoCartao(int cartao);
  void Operar(std::string_view acao);

  fw::TnCartoesTela cartoes_{this};
  std::unique_ptr<TnRuvFiltroImpXMLCentralDownload> assunto_;
};

class TnRuvDCImpXMLCentralDownloadCon : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

class TnRuvDPImpXMLCentralDownload : public report::TnDMPowerParamcxGrid, public iFiltroObservador {
 public:
  static constexpr const char* kGrade = "CentralDownloadXML";
  void DataModuleCreate() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;
  void AtualizarValoresCards(const TCardsCentralDownload& cards) override;

  void ExecutarAcao(std::string_view acao);
  fw::TnClientDataSet& Grade() { return Tab(kGrade); }
  fw::TnCartoesTela& Cartoes() { return cartoes_; }

 private:
  void Carregar(const std::string& condicao);
  void FiltrarCartao(int cartao);
  void Operar(std::string_view acao);

  fw::TnCartoesTela cartoes_{this};
  TnRuvFiltroImpXMLCentralDownload assunto_;
};

class TnRuvDPImpXMLNovaConsulta : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void Executar() override;

 private:
  fw::TnCartoesTela cartoes_{this};
};

class TnRuvDPExecutaDownloadXmlEsocial : public report::TnDMPowerParam {
 public:
  void DataModuleCreate() override;
  void Executar() override;

 private:
  void NovaGeracao(fw::TnAviso& avisos);
  void PrimeiraGeracao(fw::TnAviso& avisos);
};

}  // namespace corvane

namespace nRuvDMImpXMLCentralDownload_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMImpXMLCentralDownload_U
