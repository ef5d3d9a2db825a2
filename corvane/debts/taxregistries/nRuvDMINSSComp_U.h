#pragma once
// The INSS compensation registries: the credits a company may offset against
// later GPS (INSSCOMP), the offsets taken from them (INSSCOMPDET) and the
// monthly balances of the credits under cross compensation (INSSCOMPCRUZADA).
// A company's credits from its cross-compensation date on belong to the
// cross-compensation registry; the others (and all of a company without the
// date) to the credits registry here. The rows the calculation wrote
// (ORIGEMDADO 1) and marked "Sim - Somente Sefip" (COMPENSREALIZ "2") are
// protected.
#include <memory>
#include <optional>
#include <string>

#include "corvane/frame/nRuvDMCadBase_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgSefipIniMaiorFin = "Competência Inicial não pode ser maior que Competência Final!";
inline constexpr const char* kMsgPercCompensDiferente = "Confirma Percentual Compensação diferente de 30 ou 100%!";
inline constexpr const char* kMsgOrganCentralizado =
    "Favor lançar a Compensação em Organograma Independente ou Centralizador! Se confirmado em Centralizado, não "
    "será integrado na GPS!";
inline constexpr const char* kMsgRegistroGeradoAutomaticamente =
    "Registro gerado automaticamente, NÃO é possível Alterar/Excluir";
inline constexpr const char* kMsgExcluaDetalhamento =
    "Para excluir este ítem, exclua primeiramente os ítens do detalhamento.";
inline constexpr const char* kMsgCompCruzadaFilial =
    "Somente é permitido informar filiais diferente quando a empresa é optante pelo eSocial e entraga DCTFWeb";
inline constexpr const char* kMsgCompCruzadaOrganograma =
    "Somente é permitido informar Organogramas diferente quando a empresa é optante pelo eSocial e entraga DCTFWeb";
inline constexpr const char* kMsgCompCruzadaOutraEmpresa =
    "Somente é permitido informar Outra Empresa diferente quando a empresa é optante pelo eSocial e entraga DCTFWeb";

// A credit may be changed unless the calculation wrote it and marked it
// "Sim - Somente Sefip".
bool CreditoINSSCompAlteravel(const fw::TnClientDataSet& credito);

class TnRuvDMINSSComp : public TnRuvDMCadBase {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL"; }
  void DataModuleCreate() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;

  bool RegistroPodeSerAlterado() const;
  bool TemRegistroINSSCompDet() const;

 protected:
  // The detail the credit shows its offsets (or monthly rows) through.
  virtual fw::TnInfoDetalhe InfoDetalheCompensacoes() const;

 private:
  void ChecarCompetenciasSefip();
  void ConfirmarPercentual();
  void ConfirmarOrganogramaCentralizado();
};

// The credits with their establishment, unit and other company, from the
// chosen competence on and every credit not fully realised.
class TnRuvDCINSSComp : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;Compet_MAIORIGUAL"; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;
};

class TnRuvDMINSSCompDet : public fw::TnDMClientDataSet {
 public:
  TnRuvDMINSSCompDet();
  ~TnRuvDMINSSCompDet() override;
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;COMPETCOMP_MAIORIGUAL"; }
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterRefresh() override;

 protected:
  // Whether the offsets follow their credit's protection: only as a detail.
  virtual bool SegueProtecaoDoCredito() const { return DmMaster() != nullptr; }

 private:
  void AtualizarSomenteLeitura();
  // The current row's credit (CODIGOESTAB, CLASSIFORGAN, CODIGOOUTEMP,
  // COMPET, COMPENSREALIZ, ORIGEMDADO), read again at every need.
  const fw::TnClientDataSet& DadosCredito();
  void NumerarOrdemNaNuvem();
  void ChecarCompensacaoCruzada();

  std::unique_ptr<fw::TnClientDataSet> curDadosINSSComp_;
};

class TnRuvDCINSSCompDet : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;COMPETCOMP_MAIORIGUAL"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOINSSCOMP;ORDEM;COMPETCOMP;TIPOGPS"; }
};

// The monthly balances of a cross-compensation credit; the offsets of the
// month show in the detail "CruzDet" when that registry is installed.
class TnRuvDMINSSCompCruzada : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa;COMPETCOMP_MAIORIGUAL"; }
  void DataModuleCreate() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterRefresh() override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;

 private:
  void AtualizarSomenteLeitura();
};

}  // namespace corvane
