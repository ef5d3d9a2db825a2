#pragma once
// The JSON bodies of the staff platform's records, filled from the current
// row of a selection (nRuvSQLIntegracaoAPIVex_U). One key per field, named
// after the field without its leading F and with its first letter in lower
// case; empty texts are left out and "ativo" is always there. The fields
// marked active only are filled when Ativar(true) ran before FromDataSet:
// an inactivation body carries only the inscription, the name, the CPF,
// the dates and "ativo": false.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

class IVex {
 public:
  virtual ~IVex() = default;
  virtual IVex& Ativar(bool ativo) = 0;
  virtual IVex& FromDataSet(const fw::TnClientDataSet& dataSet) = 0;
  virtual std::string ToJson() const = 0;
};

class TnRuvCadastroVex : public IVex {
 public:
  template <class T>
  static std::unique_ptr<IVex> New() {
    return std::make_unique<T>();
  }
  IVex& Ativar(bool ativo) override {
    FAtivo = ativo;
    return *this;
  }
  bool RetornaCadastroAtivo() const { return FAtivo; }
  std::string ToJson() const override;

 protected:
  // The model's own fields, in order: (field name with its F, value).
  virtual std::vector<std::pair<std::string, std::string>> Campos() const = 0;
  bool FAtivo = false;
};

// The masks of the bodies: kind 0 CPF, 1 company inscription, 3 PIS; an
// empty text stays empty.
std::string MascararDocumentoVex(int tipo, const std::string& texto);

class TAdmissaoVex : public TnRuvCadastroVex {
 public:
  IVex& FromDataSet(const fw::TnClientDataSet& dataSet) override;

  std::string FInscricaoFederal, FNomeFuncionario, FCpfFuncionario, FPisFuncionario, FDataAdmissao,
      FDescricaoCargo, FCodigoContrato, FCodigoOrganograma, FEscalaFuncionario;

 protected:
  std::vector<std::pair<std::string, std::string>> Campos() const override;
};

class TnRuvAfastamentoVex : public TnRuvCadastroVex {
 public:
  IVex& FromDataSet(const fw::TnClientDataSet& dataSet) override;

  std::string FInscricaoFederal, FDataAfastamento, FDataTermino, FNomeFuncionario, FCpfFuncionario, FDataAdmissao,
      FDescricaoSituacao, FCodigoContrato;

 protected:
  std::vector<std::pair<std::string, std::string>> Campos() const override;
};

}  // namespace corvane
