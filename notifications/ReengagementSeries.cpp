#include "notifications/ReengagementSeries.h"

namespace vajeh::notifications {

const std::vector<ScheduledNotification>& ReengagementRows() {
  static const std::vector<ScheduledNotification> rows = {
      {"خوش آمدیییی...! 👋", "آفرین به تو! آمادهایم تا پیدا کردن کلمه رو شروع کنیم. 🎉", 1},
      {"یه لحظه استراحت کافیه! 🧠", "بیا و کلمه های جدید رو پیدا کن. مغزت منتظره چالش کلمات جدیده!",
       65},
      {"جوابا منتظرن! 🌟",
       "بیا و مهارت املایت رو به رخ بکش! هر روز یک مرحله جدید. 🤩", 1440},
      {"چالش امروز: پیدا کردن کلمه های مرحله! 🚀", "مرحلههای جدید بازی منتظرن. بیا قدرت یافتن کلماتت رو ببینیم!", 2880},
      {"جایزهٔ یه شعر یا ضرب المثل تازه! 🎁", "سکههای روزانهات رو جمع کن تا بتونی از راهنمایی ها هوشمندانه استفاده کنی.",
       4320},
      {"کی از همه کلمات بیشتری بلده؟ 🧑🤝🧑",
       "یه دوستت رو دعوت کن تا ببینیم کی استاد الفباست و کلمه رو زودتر پیدا میکنه!", 8640},
      {"وقت شعر و ضرب المثل فارسی نابه! 💌", "یک نفر منتظره تا مهارتت رو توی بازی کلمات ببینه. بیا تا دیر نشده!", 21600},
      {"ضرب المثل ها دلتنگته... ❤️",
       "مدت زیادیه که مرحله جدیدی نرفتی. بیا و یکم بازی به ما هدیه بده!", 41760},
      {"رکورد کلمههات! 👑", "امتیازات عالی بود رو فراموش نکردیم. بیا و تاج پادشاهی شعر و ضرب المثل و کلمات رو پس بگیر!",
       86400},
  };
  return rows;
}

platform::NotificationChannel ReengagementChannel() {
  platform::NotificationChannel channel;
  channel.id = kReengagementChannelId;
  channel.name = "Scheduled Notifications";
  channel.description = "Channel for notifications scheduled at specific times";
  channel.importance = platform::NotificationChannel::Importance::High;
  channel.showBadge = true;
  channel.vibrate = true;
  channel.vibrationPattern = {0, 200, 100, 300};
  return channel;
}

}  // namespace vajeh::notifications
