#pragma once
// The scheduled transactions (status 0), where their XML is inspected,
// loaded, generated and edited by hand before it goes out, their operation
// and validity changed, and, for domestic employers and individual
// micro-entrepreneurs, the government portal driven: the eSocial list, its
// EFD-Reinf form and its domestic/MEI form. Unlike the other lists its
// toolbar is built in cloud mode too.
#include "nRuvDMTransacaoLista_U.h"

namespace ostrel {

const TnPerfilLista& PerfilAgendada();
const TnPerfilLista& PerfilAgendadaDomestico();

class TnRuvDMeSocialTransacao : public TnRuvDMTransacaoLista, public IDMTransacao {
 public:
  const TnPerfilLista& Perfil() const override { return PerfilAgendada(); }
  int PegarEscrituracao() const override { return TnRuvDMTransacaoLista::PegarEscrituracao(); }

 protected:
  // The event XML editor on the current row, on a row of its own holding
  // the transaction's XML laid out for reading (obtained afresh when none
  // is stored), shown modally and freed when it closes; nothing is saved
  // here. Nothing happens when the editor is not installed.
  void EditarXML() override;
};

class TnRuvDMEFDReinfTransacao : public TnListaReinf<TnRuvDMeSocialTransacao> {};

// No XML buttons nor receipt: "Enviar Dados" and "Publicar Guia no Vanta"
// through the context's portal controller; no row can be ticked.
class TnRuvDMDomesticoMeiTransacao : public TnRuvDMeSocialTransacao {
 public:
  int PegarEscrituracao() const override { return 3; }
  const TnPerfilLista& Perfil() const override { return PerfilAgendadaDomestico(); }
  void DepoisConfigurar() override;
};

// The statement of the editor's row for a transaction (bound
// CODIGOEMPRESA and CODIGOESOCIALTRANSACAO).
inline constexpr const char* kSqlEditorXML =
    " select esocialxml.*,CAST(NULL AS VARCHAR(200)) AS ARQUIVOSALVO  from esocialxml  where codigoempresa = "
    ":CODIGOEMPRESA    and codigoesocialtransacao = :CODIGOESOCIALTRANSACAO";

}  // namespace ostrel

namespace nRuvDMeSocialTransacao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialTransacao_U
