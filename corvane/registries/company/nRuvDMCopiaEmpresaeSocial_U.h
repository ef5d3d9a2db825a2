#pragma once
// The base of the company copies of job titles and functions (CARGOEMPRESA,
// FUNCAOEMPRESA): a general row tied to one company from a date, active
// (STATUS 1) or not, with the company's code relative to its head office.
// Saving records the company's eSocial table event (S-1030, S-1040) while
// the company is on a layout before the simplified one; a copy still held by
// an active worker cannot be inactivated. The general row's lookup and the
// relative code's mask are the copy table's entries in schema/cargos.tbl.
#include <string>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "nRuvAcoesCadastro_U.h"

namespace corvane {

struct TnDadosCopiaEmpresa {
  const char* campoCodigo;    // "CODIGOCARGO": the general row
  const char* campoRelativo;  // "CODIGOCARGORELAT"
  const char* msgEventoDesligado;
  const char* msgInativar;
  bool (*temFuncionarioUsando)(int codigoEmpresa, int codigo);
};

inline constexpr int kStatusCopiaAtiva = 1;

class TnRuvDMCopiaEmpresaeSocial : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  explicit TnRuvDMCopiaEmpresaeSocial(const TnDadosCopiaEmpresa& dados) : dados_(dados) {}

  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  // The table events end with the simplified layout.
  bool EventoHabilitado(int codigoEmpresa) override;

 protected:
  // The deletion check of the derived copy, run before a row is deleted.
  virtual void ChecarExclusao() = 0;
  int EmpresaDaLinha() const;
  fw::TnValor CodigoDaLinha() const;

 private:
  void HabilitarCodigoRelativo();
  void ChecarInativacao();

  const TnDadosCopiaEmpresa& dados_;
};

}  // namespace corvane
