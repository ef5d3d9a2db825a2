#pragma once
// The automations service's request of a worker's FGTS statement
// ("fila/inserir" in the statement step of a termination guide), from the
// current row of the list dataset: "sistema" 1, "loginEcac" as the guide's
// and "dados" the JSON text of [{"tipoGuia":3,"fgtsExtrato":{"cpfTrabalhador":
// CPFFUNC}}].
#include <memory>
#include <optional>
#include <string>

#include "corvane/guides/api/nRuvFGTSDigital_U.h"

namespace corvane {

struct TFgtsExtrato {
  std::string cpfTrabalhador;
  void Escrever(TnEscritorJson& e) const { e.Campo("FCpfTrabalhador", cpfTrabalhador); }
};

struct TDadosExtrato {
  int tipoGuia = 3;
  TFgtsExtrato fgtsExtrato;
  void Escrever(TnEscritorJson& e) const {
    e.Campo("FTipoGuia", tipoGuia);
    e.Campo("FFgtsExtrato", fgtsExtrato);
  }
};

class TFGTSDigitalExtrato : public IGuiaAutomatizada {
 public:
  static std::unique_ptr<IGuiaAutomatizada> New() { return std::make_unique<TFGTSDigitalExtrato>(); }
  IGuiaAutomatizada& FromDataSet(fw::TnClientDataSet& ADataSet, bool AAtualizarKiv) override;
  std::string ToJson() const override { return EscreverModeloJson(*this); }
  void Escrever(TnEscritorJson& e) const {
    e.Campo("FSistema", sistema);
    e.Campo("FLoginEcac", loginEcac);
    e.Campo("FDados", dados);
  }

  int sistema = kSistemaAutomatizacoesGuia;
  TLoginEcac loginEcac;
  std::string dados;
};

}  // namespace corvane
