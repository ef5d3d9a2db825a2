#pragma once
// The send loops of the staff platform, one type per kind of record: every
// row of a selection (nRuvSQLIntegracaoAPIVex_U) goes as a POST of its kind's
// resource when the platform does not know it yet, or as a PUT of
// "<kind>/<code>" when a tracking row exists (active or not: a record that
// was inactivated is updated and made active again, never created twice);
// the rows to inactivate go as a PUT with "ativo": false. The tracking
// writers (nRuvManutencaoApiVex_U) keep what the platform holds, and every
// observer hears of every send, in the order they were added.
//
// Errors: in the include and inactivation paths an error ends the loop
// (rows already sent keep their tracking rows); in the update path it is
// swallowed, the row's send date is cleared (it stays pending) and the
// observers hear of it as an error. An include reply with success and no
// code gives the record to nobody: no tracking row, and an error notice.
// The token is asked for once per type, before its first send, when none
// is stored: marking rows pending reaches no service.
#include <memory>
#include <string>
#include <vector>

#include "corvane/webservices/staff/nRuvManutencaoApiVex_U.h"
#include "corvane/webservices/staff/nRuvResponseVex_U.h"
#include "corvane/webservices/staff/nRuvTiposIntegracaoApiVex_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

class IInterfaceTipoIntegracaoApiVex {
 public:
  virtual ~IInterfaceTipoIntegracaoApiVex() = default;
  virtual IInterfaceTipoIntegracaoApiVex& SetDataSet(fw::TnClientDataSet* dataSet) = 0;
  virtual IInterfaceTipoIntegracaoApiVex& SetDataSetInativar(fw::TnClientDataSet* dataSet) = 0;
  virtual IInterfaceTipoIntegracaoApiVex& SetObserver(IObserver* observer) = 0;
  virtual IInterfaceTipoIntegracaoApiVex& IncluirRegistro() = 0;
  virtual IInterfaceTipoIntegracaoApiVex& InativarRegistro() = 0;
  // The current row's tracking rows pending again; a row without a platform
  // code is left alone.
  virtual void LimparDataEnvioRegistro() = 0;
};

inline constexpr const char* kMsgCodigoVexNaoRecebido = "Código da plataforma não recebido.";

class TnRuvTipoIntegracaoApiVex : public ISubject, public IInterfaceTipoIntegracaoApiVex {
 public:
  template <class T>
  static std::unique_ptr<IInterfaceTipoIntegracaoApiVex> New() {
    return std::unique_ptr<IInterfaceTipoIntegracaoApiVex>(new T(TnCadastrosVex::cNone));
  }

  ISubject& AdicionarObserver(IObserver* observer) override;
  ISubject& RemoverObserver(IObserver* observer) override;
  void NotificarObservers() override;

  IInterfaceTipoIntegracaoApiVex& SetDataSet(fw::TnClientDataSet* dataSet) override;
  IInterfaceTipoIntegracaoApiVex& SetDataSetInativar(fw::TnClientDataSet* dataSet) override;
  IInterfaceTipoIntegracaoApiVex& SetObserver(IObserver* observer) override;
  IInterfaceTipoIntegracaoApiVex& IncluirRegistro() override;
  IInterfaceTipoIntegracaoApiVex& InativarRegistro() override;
  void LimparDataEnvioRegistro() override;

  const TNotificacao& Notificacao() const { return FNotificar; }

  // The kind's messages: success of an include, of an update, the error
  // (each with "%s" for the row description; the error's second for the
  // reply's lines).
  struct TnTextosNotificacao {
    const char* exportado;
    const char* alterado;
    const char* erro;
  };

 protected:
  explicit TnRuvTipoIntegracaoApiVex(TnCadastrosVex resource);

  virtual void GravarIntegracao() = 0;
  virtual std::string PegarJsonInclusao() = 0;
  virtual std::string PegarJsonInativacao() = 0;
  virtual bool ExisteIntegracao() = 0;
  // "Empresa <code> - <kind> <date> - <name>" of the row.
  virtual std::string PegarDescricaoRegistro(const fw::TnClientDataSet& ds);
  virtual void MontarNotificacao(const fw::TnClientDataSet& ds, bool inclusao) = 0;
  // The writer of the kind's tracking table.
  virtual std::unique_ptr<IManutencaoApiVex> NovoManutencao() = 0;

  void MontarNotificacaoCom(const TnTextosNotificacao& textos, const fw::TnClientDataSet& ds, bool inclusao);

  TnCadastrosVex FResource;
  TResponseVex FResponse;
  fw::TnClientDataSet* FDataSet = nullptr;
  fw::TnClientDataSet* FDataSetInativar = nullptr;
  std::vector<IObserver*> FListaObserver;
  TNotificacao FNotificar;

 private:
  void GarantirToken();
  void EnviarInclusao();
  void EnviarAlteracao();
  void EnviarInativacao();
  bool tokenVerificado_ = false;
};

class TnRuvTipoIntegracaoAdmissaoApiVex : public TnRuvTipoIntegracaoApiVex {
 public:
  explicit TnRuvTipoIntegracaoAdmissaoApiVex(TnCadastrosVex) : TnRuvTipoIntegracaoApiVex(TnCadastrosVex::cAdmissao) {}

 protected:
  void GravarIntegracao() override;
  std::string PegarJsonInclusao() override;
  std::string PegarJsonInativacao() override;
  bool ExisteIntegracao() override;
  void MontarNotificacao(const fw::TnClientDataSet& ds, bool inclusao) override;
  std::unique_ptr<IManutencaoApiVex> NovoManutencao() override;
};

class TnRuvTipoIntegracaoAfastamentoApiVex : public TnRuvTipoIntegracaoApiVex {
 public:
  explicit TnRuvTipoIntegracaoAfastamentoApiVex(TnCadastrosVex)
      : TnRuvTipoIntegracaoApiVex(TnCadastrosVex::cAfastamento) {}

 protected:
  void GravarIntegracao() override;
  std::string PegarJsonInclusao() override;
  std::string PegarJsonInativacao() override;
  bool ExisteIntegracao() override;
  void MontarNotificacao(const fw::TnClientDataSet& ds, bool inclusao) override;
  std::unique_ptr<IManutencaoApiVex> NovoManutencao() override;
};

}  // namespace corvane
