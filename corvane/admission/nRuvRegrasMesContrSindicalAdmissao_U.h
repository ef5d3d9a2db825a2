#pragma once
// The union-contribution month rules of a new worker: from the admission
// month, the "discount in the admission year" flag (DESCANOADMISSAO), the
// union-contribution flag (DESCCONTRIBSIND) and the contract type, which of
// the two form fields is open, whether the month (MESCONTRIBSIND) is required
// and which values to suggest. Reads nothing from the database.
#include <memory>

#include "nRuvInterfacesAdmissao_U.h"

namespace corvane {

class TnRuvRegrasDescontaSindical : public iRegrasDescontaSindical {
 public:
  static std::shared_ptr<iRegrasDescontaSindical> New();

  iRegrasDescontaSindical& TipoContr(int tipoContr) override;
  iRegrasDescontaSindical& DataAdmissao(fw::TnData data) override;
  iRegrasDescontaSindical& DescContribSind(bool desconta) override;
  iRegrasDescontaSindical& DescAnoAdmissao(bool desconta) override;
  bool DescAnoAdmissaoSugerido() const override { return FDescAnoAdmissaoSugerido; }
  int MesContribuicaoSugerido() const override { return FMesContribuicaoSugerido; }
  bool CampoDescAnoAdmissaoAtivo() const override { return FCampoDescAnoAdmissaoAtivo; }
  bool CampoMesContribSindAtivo() const override { return FCampoMesContribSindAtivo; }
  bool CampoMesContribSindObrigatorio() const override { return FCampoMesContribSindObrigatorio; }
  // Month bands: before March nothing opens; in March the flag opens and the
  // month too while the flag is off; April on the flag is suggested, and with
  // it off the month after the admission (December stays December).
  iRegrasDescontaSindical& Aplicar() override;

 private:
  int FTipoContr = 0;
  fw::TnData FDataAdmissao;
  bool FDescAnoAdmissao = false;
  bool FDescContribSind = false;
  int FMesContribuicaoSugerido = 0;
  bool FDescAnoAdmissaoSugerido = false;
  bool FCampoDescAnoAdmissaoAtivo = false;
  bool FCampoMesContribSindAtivo = false;
  bool FCampoMesContribSindObrigatorio = false;
};

}  // namespace corvane
