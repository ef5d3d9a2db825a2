#pragma once
// A domestic employer's access to the government portal, as ESOCIALCFGSITE
// keeps it: the key of a row, the stored (enciphered) form of its access code
// and password, and the two read back in clear for the portal's login only.
// The site configuration of a company (TnRuvESocialCFGSiteDomesticoMei)
// reads the company's row: a row means the access is in use, and its
// USACERTIFICADO '0' means the portal is signed into with the access code
// (login kind 1), anything else with the company's digital certificate.
// What is read in clear is never logged, shown or stored.
#include <optional>
#include <string>
#include <string_view>

namespace fw {
class TnDMConexao;
}

namespace bookkeeping {

// The key of an access row.
struct TnChaveCfgSite {
  int empresa = 0;
  std::string cpfEmpregador;
  std::string usaCertificado;
};

// The stored form of a credential column ("CODIGOACESSO", "SENHA") of the row.
std::string CifrarCredencialSite(const TnChaveCfgSite& chave, std::string_view coluna, const std::string& claro);

// The credentials in clear, for the portal's login only; nullopt when there
// is no such row. A column empty in the database is empty here.
struct TnAcessoPortalDomestico {
  std::string codigoAcesso;
  std::string senha;
};
std::optional<TnAcessoPortalDomestico> AcessoPortalDomestico(fw::TnDMConexao& conexao, const TnChaveCfgSite& chave);

inline constexpr int kLoginCodigoAcesso = 1;
inline constexpr int kLoginCertificado = 2;

// The company's portal-site configuration.
struct TnRuvCFGSiteDomesticoMei {
  int codigoEmpresa = 0;
  std::string codigoAcesso;
  std::string senha;
  std::string inscricao;  // the employer's CPF, as typed
  bool emUso = false;
  int tipoLogin = kLoginCertificado;
  // Access-code login: in use and of login kind 1.
  bool UsaCodigoAcesso() const { return emUso && tipoLogin == kLoginCodigoAcesso; }
};

class TnRuvESocialCFGSiteDomesticoMei {
 public:
  // The company's row (the first by CPF, the access-code row before the
  // certificate one); not in use when the company has none.
  static TnRuvCFGSiteDomesticoMei BuscarConfigSite(fw::TnDMConexao& conexao, int empresa);
};

}  // namespace bookkeeping
