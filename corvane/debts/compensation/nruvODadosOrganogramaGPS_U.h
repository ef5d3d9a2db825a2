#pragma once
// The organogram unit the GPS reads: whether it is centralised, its central
// unit, its GPS table and the central's Simples activity.
#include <optional>
#include <string>
#include <tuple>

#include "nruvODadosBase_U.h"

namespace corvane {

class TnDadosOrganograma : public TnDadosConfiguracaoGPS {
 public:
  void SetCodigoEmpresa(int v) { codigoEmpresa_ = v; }
  void SetCodigoEstab(int v) { codigoEstab_ = v; }
  void SetClassifOrgan(std::string v) { classifOrgan_ = std::move(v); }

  int Central();  // 2 marks a centralised unit; 0 when null
  const std::string& ClassifOrganCentr();  // empty when null
  int CodigoTabGPS();                      // 0 when null
  const std::string& AtividadeSimplesCentr();  // "0" when null
  void GetDados() override;

  // Kept for their users; never loaded here.
  std::string AtividadeSimples;
  std::string AtividadeComitante;

 private:
  void Verificar();
  int codigoEmpresa_ = 0, codigoEstab_ = 0;
  std::string classifOrgan_;
  std::optional<std::tuple<int, int, std::string>> carregado_;
  int central_ = 0, codigoTabGPS_ = 0;
  std::string classifOrganCentr_, atividadeSimplesCentr_;
};

}  // namespace corvane
